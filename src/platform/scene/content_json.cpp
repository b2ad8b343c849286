/*
 * Turns content text into JSON values and numbers, with every parse failure reported as a
 * ContentError. The nesting depth is counted on the raw text before the parser runs, because the
 * parsed value is later walked recursively.
 */
#include "platform/scene/content_json.h"

#include <cmath>
#include <limits>

#include "platform/scene/content_loader.h"

namespace pa {

int jsonNestingDepth(const std::string& text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Stops at the first bracket past the limit; "[[1]]" with limit 1 returns 2.
      if (++depth > deepest && (deepest = depth) > limit) return limit + 1;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

nlohmann::json parseContentJson(const std::string& text, const std::string& file) {
  if (jsonNestingDepth(text, kMaxContentDepth) > kMaxContentDepth)
    throw ContentError(file + ": arrays and objects nest deeper than " +
                       std::to_string(kMaxContentDepth) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(file + ": not valid JSON: " + e.what());
  }
}

std::optional<float> contentFloat(std::int64_t value) {
  return static_cast<float>(value);
}

std::optional<float> contentFloat(std::uint64_t value) {
  return static_cast<float>(value);
}

std::optional<float> contentFloat(double value) {
  // The negated test also catches NaN, and it comes before a cast that is undefined out of range.
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

std::string quoteJson(const nlohmann::json& value, std::size_t maxChars) {
  // Replacing bad UTF-8 keeps dump() from throwing on a string cut from binary data.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Counted in bytes, with the dots on top: 100 bytes become 63 by default.
  if (text.size() > maxChars) {
    text.resize(maxChars);
    text += "...";
  }
  return text;
}

}  // namespace pa
