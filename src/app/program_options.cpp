/*
 * Turns the command line into a ParsedOptions. One pass from left to right fills the options and
 * stops at the first error; the rules about which modes go together are checked after it, since
 * options may come in any order. Callers must look at error before using the options, which may be
 * half filled when it is set.
 */
#include "app/program_options.h"

#include <charconv>

namespace pa {

// The defaults in this text are written by hand, so a changed default has to be changed here too.
const char* programUsage() {
  return "usage: puzzle-atlas [--scene NAME] [--size WxH] [--frames N]\n"
         "       puzzle-atlas --headless [--scene NAME] [--seed N] [--script FILE] [--frames N]\n"
         "       puzzle-atlas --screenshot FILE [--size WxH] [the --headless options]\n"
         "       puzzle-atlas --headless --autoplay [--scene NAME] [--seed N]\n"
         "       puzzle-atlas --headless --monkey [--frames N] [--seed N] [--scene NAME]\n"
         "  common: [--content DIR] [--data-dir DIR] [--order forward|backward|shuffled]\n"
         "  (no mode)       open the game's window; --frames N closes it after N frames\n"
         "  --headless      run without a window, with a fixed time step (see docs/driver.md)\n"
         "  --autoplay      play every board from NAME (default \"Mexico\") to \"Levels\" with\n"
         "                  the pointer; one line per board; exit 0 only if all completed\n"
         "  --monkey        random taps, drags and clicks for N frames (default 10000), the\n"
         "                  game's invariants checked every frame; exit 0 if all held\n"
         "  --screenshot F  run as --headless does, then draw the frame and write it to the PNG\n"
         "                  file F (needs a display; Xvfb is enough)\n"
         "  --size WxH      the window or screenshot size in pixels (default 1280x720)\n"
         "  --scene NAME    the scene to start in (default: the first of the build list)\n"
         "  --seed N        seed the shared random generator so that a run repeats\n"
         "  --script FILE   timed pointer input and queries, printed as JSON lines\n"
         "  --frames N      frames to run after the script (default: 1 without a script)\n"
         "  --content DIR   the content folder (default: the one built in, or "
         "$PUZZLE_ATLAS_CONTENT)\n"
         "  --data-dir DIR  where the settings store lives (default: the user's data folder, or\n"
         "                  $PUZZLE_ATLAS_DATA_DIR)\n"
         "  --order ORDER   the order of components within a frame (a test option)\n";
}

ParsedOptions parseProgramOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  ProgramOptions& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on, so that the loop does not read the value as an option. The next word is taken
    // whatever it looks like: "--scene --headless" starts the scene "--headless".
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    // The whole word must be a number that fits the type of out: "12x" fails because parsing stops
    // before its end, and "-1" fails for the unsigned seed.
    auto number = [&](auto& out) {
      auto v = value();
      if (!v) return;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
      if (ec != std::errc() || p != v->data() + v->size()) r.error = a + ": not a number: " + *v;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--monkey") {
      o.monkey = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a later mistake is still reported as an error.
      o.help = true;
    } else if (a == "--scene") {
      if (auto v = value()) o.scene = *v;
    } else if (a == "--script") {
      if (auto v = value()) o.script = *v;
    } else if (a == "--content") {
      if (auto v = value()) o.contentDir = *v;
    } else if (a == "--data-dir") {
      if (auto v = value()) o.dataDir = *v;
    } else if (a == "--seed") {
      std::uint64_t s = 0;
      number(s);
      o.seed = s;
    } else if (a == "--frames") {
      int n = 0;
      number(n);
      if (n < 0) r.error = "--frames must not be negative";
      // Set even for 0, which differs from leaving the option out: without a script, 0 runs no
      // frame after the start scene loads, while no option runs one.
      o.frames = n;
    } else if (a == "--screenshot") {
      if (auto v = value()) o.screenshot = *v;
    } else if (a == "--size") {
      auto v = value();
      // Leaves the argument loop; value() has already set the error.
      if (!v) break;
      int w = 0, h = 0;
      const auto x = v->find('x');
      const char* end = v->data() + v->size();
      // The test for a missing x comes first, since the later ones use its position. Comparing the
      // end pointers rejects stray text, as in "1280x720p". The error codes need no test: for
      // "x720" or a width too large for int, w stays 0 and falls under the minimum of 16.
      if (x == std::string::npos ||
          std::from_chars(v->data(), v->data() + x, w).ptr != v->data() + x ||
          std::from_chars(v->data() + x + 1, end, h).ptr != end || w < 16 || h < 16 || w > 8192 ||
          h > 8192)
        r.error = "--size must be WIDTHxHEIGHT, each 16 to 8192, not " + *v;
      o.width = w;
      o.height = h;
    } else if (a == "--order") {
      auto v = value();
      if (!v) break;
      if (*v == "forward")
        o.order = FrameOrder::Forward;
      else if (*v == "backward")
        o.order = FrameOrder::Backward;
      else if (*v == "shuffled")
        o.order = FrameOrder::Shuffled;
      else
        r.error = "--order must be forward, backward or shuffled, not " + *v;
    } else {
      r.error = "unknown option " + a;
    }
    // Stopping here keeps the first message from being replaced by one about a later argument.
    if (r.error) break;
  }
  // Each of these checks runs only while there is no error, so the earliest message is the one
  // shown.
  if (!r.error && o.autoplay && (!o.headless || !o.script.empty()))
    r.error = "--autoplay runs with --headless and without a --script";
  if (!r.error && o.monkey && (!o.headless || !o.script.empty() || o.autoplay))
    r.error = "--monkey runs with --headless, without a --script or --autoplay";
  if (!r.error && o.headless && !o.screenshot.empty())
    r.error = "--headless and --screenshot are two modes; give one";
  return r;
}

}  // namespace pa
