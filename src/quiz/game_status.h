// Whether a quiz game is running: the countdown runs and answers count only while PLAYING.
#pragma once

#include <cstdint>

namespace pa::quiz {

enum class GameStatus : std::int32_t {
  PLAYING = 0,
  NEXT = 1,  // before the first game of the scene, and from the moment a game ends
};

}  // namespace pa::quiz
