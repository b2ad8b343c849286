// PNG images read with libpng, the reference decoder: the sprites of the content folder are
// PNG files and nothing else. Sizes are checked before any pixel is decoded, so a damaged or
// hostile file is a ContentError naming it, never a huge allocation or a read past its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pa {

// Larger sides than any sprite of the game, and more than a phone's GPU takes as a texture.
inline constexpr std::uint32_t kMaxImageSide = 8192;
inline constexpr std::size_t kMaxImageFileBytes = 64u << 20;

struct ImageSize {
  int width = 0;
  int height = 0;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

// The size from a PNG file's header; throws ContentError("<name>: ...").
ImageSize readPngSize(const std::filesystem::path& path, const std::string& name);

// Decodes a whole PNG file to 8-bit RGBA; throws ContentError("<name>: ...").
RgbaImage decodePng(const std::string& bytes, const std::string& name);
RgbaImage decodePngFile(const std::filesystem::path& path, const std::string& name);

}  // namespace pa
