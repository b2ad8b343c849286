// Reading the game's JSON content files safely.
//
// Every content file (scenes, templates, quiz categories, the build list, the build settings)
// comes through parseContentJson: whatever the JSON library objects to (bad syntax, a number too
// large for a double, nesting deeper than kMaxContentDepth) becomes one ContentError naming the
// file. The depth is checked on the text before anything is built, so no reader of the value
// (the tree builder, a message that quotes a value) can recurse deeper than that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace pa {

// Arrays and objects nested deeper than this are refused. The deepest content file nests 14;
// a scene of objects each the only child of the one before allows about 48 generations.
inline constexpr int kMaxContentDepth = 100;

// Parses `text`, throwing ContentError("<file>: ...") on any failure.
nlohmann::json parseContentJson(const std::string& text, const std::string& file);

// The deepest nesting of arrays and objects in JSON text (strings are skipped); stops counting
// once past `limit` and returns limit + 1.
int jsonNestingDepth(const std::string& text, int limit);

// A number of a content file as the 32-bit float a field holds, the same from either scene reader:
// an integer is rounded once from its exact value (by way of a double it could round twice), a
// fraction from the double it was read as. Nothing when it is too large for a float.
std::optional<float> contentFloat(std::int64_t value);
std::optional<float> contentFloat(std::uint64_t value);
std::optional<float> contentFloat(double value);

// A value as JSON text for a message, cut to about `maxChars` characters.
std::string quoteJson(const nlohmann::json& value, std::size_t maxChars = 60);

}  // namespace pa
