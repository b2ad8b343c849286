// The countries' capitals, read from tools/boards/capitals.json: the name the quiz gives and
// the place, which a finished board marks.
#pragma once

#include <map>
#include <string>

namespace boardtool {

struct Capital {
  std::string name;
  double lon = 0, lat = 0;  // degrees
};

// By country scene name. Throws std::runtime_error naming the file and the entry at fault.
std::map<std::string, Capital> loadCapitals(const std::string& path);

}  // namespace boardtool
