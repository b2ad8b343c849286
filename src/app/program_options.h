// The command line of the puzzle-atlas program: a window by default, or the headless driver,
// or a screenshot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace pa {

struct ProgramOptions {
  bool headless = false;
  bool autoplay = false;  // with --headless: play the whole chain of boards with the pointer
  bool monkey = false;    // with --headless: random input for --frames, invariants checked
  bool help = false;
  std::string scene;                  // empty: the first scene of the build list
  std::optional<std::uint64_t> seed;  // the shared generator's seed
  std::string script;                 // driver script file
  std::optional<int> frames;          // frames to run after the script
  std::string contentDir;
  std::string dataDir;  // where the settings store lives; empty: the user's data folder
  FrameOrder order = FrameOrder::Forward;
  std::string screenshot;  // a PNG file: draw offscreen after the script and frames, then end
  int width = 1280, height = 720;  // the window's or the screenshot's size
};

struct ParsedOptions {
  ProgramOptions options;
  std::optional<std::string> error;
};

ParsedOptions parseProgramOptions(const std::vector<std::string>& args);
const char* programUsage();

}  // namespace pa
