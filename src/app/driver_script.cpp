/*
 * Turns the text of a driver script into a list of commands, checking syntax only: whether a named
 * object exists is not looked at here. Each line is split into words, the first word picks the
 * command, and the rest must match that command's form exactly, with no words left over. The first
 * bad line stops the parse, and the result then holds the error beside the commands read before
 * it, so a caller must look at the error before using them.
 */
#include "app/driver_script.h"

#include <sstream>

namespace pa::driver {

namespace {

// The words of a line, with "quoted paths" kept whole (object names may hold spaces).
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // A # starts a comment only where a word would begin; inside a word, as in a#b, it is kept.
    if (i >= line.size() || line[i] == '#') break;
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      // An unclosed quote takes the rest of the line as one word. The quotes are dropped, so later
      // checks cannot tell "home" in quotes from the bare word.
      out.push_back(line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
      i = end == std::string::npos ? line.size() : end + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      out.push_back(line.substr(start, i - start));
    }
  }
  return out;
}

bool toFloat(const std::string& s, float& out) {
  std::istringstream in(s);
  in >> out;
  // Reaching the end of the string proves all of it was a number: 12x stops at x and is refused,
  // as is an empty word.
  return in && in.eof();
}

bool toInt(const std::string& s, int& out) {
  std::istringstream in(s);
  in >> out;
  return in && in.eof();
}

// Reads "[world|screen] X Y" from w starting at i.
bool point(const std::vector<std::string>& w, std::size_t i, Point& p) {
  if (i < w.size() && (w[i] == "world" || w[i] == "screen")) {
    p.screen = w[i] == "screen";
    ++i;
  }
  // Exactly two words must remain, so a stray third is an error. Without a prefix, p.screen keeps
  // the value it came with.
  return i + 2 == w.size() && toFloat(w[i], p.at.x) && toFloat(w[i + 1], p.at.y);
}

}  // namespace

ParseResult parseScript(const std::string& text) {
  ParseResult r;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so reported numbers match the script as written.
    ++number;
    const auto w = words(line);
    if (w.empty()) continue;
    Command c{};
    c.line = number;
    const std::string& verb = w[0];
    bool ok = true;
    if (verb == "frames") {
      c.kind = Command::Kind::Frames;
      ok = w.size() == 2 && toInt(w[1], c.count) && c.count >= 0;
    } else if (verb == "seconds") {
      c.kind = Command::Kind::Seconds;
      ok = w.size() == 2 && toFloat(w[1], c.seconds) && c.seconds >= 0;
    } else if (verb == "down" || verb == "move" || verb == "tap") {
      c.kind = verb == "down"   ? Command::Kind::Down
               : verb == "move" ? Command::Kind::Move
                                : Command::Kind::Tap;
      ok = point(w, 1, c.point);
    } else if (verb == "up") {
      c.kind = Command::Kind::Up;
      ok = w.size() == 1;
    } else if (verb == "drag") {
      c.kind = Command::Kind::Drag;
      c.count = 1;
      auto args = w;
      // "... in N": the move is made in N equal steps, a frame each.
      if (args.size() >= 5 && args[args.size() - 2] == "in") {
        // The count is cut off so that both target forms can be checked by length. For example,
        // drag "Piece 1" to home in 4 has six words and leaves four, with home last.
        ok = toInt(args.back(), c.count) && c.count >= 1;
        args.resize(args.size() - 2);
      }
      ok = ok && args.size() >= 3 && args[2] == "to";
      if (ok) {
        c.path = args[1];
        c.toHome = args.size() == 4 && args[3] == "home";
        ok = c.toHome || point(args, 3, c.point);
      }
    } else if (verb == "click") {
      c.kind = Command::Kind::Click;
      ok = w.size() == 2;
      if (ok) c.path = w[1];
    } else if (verb == "query") {
      c.kind = Command::Kind::Query;
      ok = w.size() >= 2;
      if (ok) {
        c.what = w[1];
        const bool needsArg =
            c.what == "object" || c.what == "counter" || c.what == "setting" || c.what == "ui";
        const bool noArg = c.what == "log" || c.what == "scene" || c.what == "audio" ||
                           c.what == "links" || c.what == "speech";
        // A subject in neither list leaves both flags false and is refused.
        ok = (needsArg && w.size() == 3) || (noArg && w.size() == 2);
        if (ok && needsArg) c.path = w[2];
      }
    } else if (verb == "zoom") {
      // "zoom F at [world|screen] X Y"
      c.kind = Command::Kind::Zoom;
      // The zoom factor travels in the seconds field and must be above zero.
      ok = w.size() >= 5 && toFloat(w[1], c.seconds) && c.seconds > 0 && w[2] == "at" &&
           point(w, 3, c.point);
    } else if (verb == "pan") {
      c.kind = Command::Kind::Pan;
      // A pan takes no prefix, so its two numbers are marked as screen units here.
      c.point.screen = true;
      ok = w.size() == 3 && toFloat(w[1], c.point.at.x) && toFloat(w[2], c.point.at.y);
    } else if (verb == "key") {
      c.kind = Command::Kind::Key;
      ok = w.size() == 2 && w[1] == "escape";
      if (ok) c.what = w[1];
    } else if (verb == "network") {
      c.kind = Command::Kind::Network;
      ok = w.size() == 2 && (w[1] == "on" || w[1] == "off");
      if (ok) c.what = w[1];
    } else {
      r.error = "line " + std::to_string(number) + ": unknown command \"" + verb + "\"";
      return r;
    }
    if (!ok) {
      r.error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return r;
    }
    r.commands.push_back(std::move(c));
  }
  return r;
}

}  // namespace pa::driver
