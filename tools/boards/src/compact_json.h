// JSON text that stays readable and small: objects one key a line, while runs of numbers and
// lists of points (the bulk of a board) stay on one line each.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace boardtool {

std::string compactJson(const nlohmann::ordered_json& j);

}  // namespace boardtool
