/*
 * Writes a JSON value recursively, opening objects and nested arrays over several lines, indented
 * one space a level, and leaving everything else to the library's one-line dump.
 */
#include "compact_json.h"

namespace boardtool {

namespace {
bool allNumbers(const nlohmann::ordered_json& a) {
  for (const auto& e : a)
    if (!e.is_number()) return false;
  return true;
}

// Looks one level down: [[0,1],[2,3]] stays on one line, while [[[0,1]]] is opened, since its
// element is not a list of numbers.
bool inlineArray(const nlohmann::ordered_json& a) {
  for (const auto& e : a)
    if (!(e.is_primitive() || (e.is_array() && allNumbers(e)))) return false;
  return true;
}

void write(const nlohmann::ordered_json& j, int depth, std::string& out) {
  const std::string pad(static_cast<size_t>(depth) + 1, ' ');
  const std::string close(static_cast<size_t>(depth), ' ');
  if (j.is_object() && !j.empty()) {
    out += "{\n";
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
      // The key is dumped as a JSON string so that quotes and backslashes in it are escaped.
      out += pad + nlohmann::ordered_json(it.key()).dump() + ": ";
      write(it.value(), depth + 1, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += close + "}";
  } else if (j.is_array() && !j.empty() && !inlineArray(j)) {
    out += "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      out += pad;
      write(j[i], depth + 1, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += close + "]";
  } else {
    // Empty objects and arrays end up here too, as {} and [].
    out += j.dump();
  }
}
}  // namespace

std::string compactJson(const nlohmann::ordered_json& j) {
  std::string out;
  write(j, 0, out);
  out += '\n';
  return out;
}

}  // namespace boardtool
