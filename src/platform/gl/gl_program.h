// Shader programs in GLSL ES 1.00 (which WebGL runs as it is), with the vertex attributes at
// fixed locations so that every program reads the same vertex layout.
//
// Needs a current GL context.
#pragma once

#include <cstdint>

namespace pa {

// Where the attributes aPosition, aUv and aColor are bound in every program.
constexpr std::uint32_t kPositionAttribute = 0, kUvAttribute = 1, kColorAttribute = 2;

// Compiles and links; throws std::runtime_error with the GL's message if that fails.
std::uint32_t linkProgram(const char* vertexShader, const char* fragmentShader);

}  // namespace pa
