// The kinds of quiz question: which media, if any, a question shows beside its text.
//
// Stored in category files as the integer value, so the values are part of the file format.
#pragma once

#include <cstdint>

namespace pa::quiz {

enum class QuestionType : std::int32_t {
  TEXT = 0,   // the text alone
  IMAGE = 1,  // shows questionImage
  AUDIO = 2,  // plays audioClip, and replays it while the question is shown
  VIDEO = 3,  // plays videoClip
};

}  // namespace pa::quiz
