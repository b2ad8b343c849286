/*
 * Reads PNG data through libpng's simplified API, either for the size alone or for RGBA pixels.
 * Both routes pass through begin(), which rejects bad input before pixel memory is reserved, while
 * an ImageGuard in the caller frees libpng's state on return or throw.
 */
#include "platform/media/png_image.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/core/whole_file.h"
#include "platform/scene/content_loader.h"

namespace pa {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::string readFile(const std::filesystem::path& path, const std::string& name) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // Refuses an oversized file before loading it. If the size cannot be had, the read below goes
  // ahead and reports its own failure.
  if (!ec && size > kMaxImageFileBytes)
    throw ContentError(name + ": the image file is " + std::to_string(size) +
                       " bytes; sprites may be at most " + std::to_string(kMaxImageFileBytes));
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) {
    // Taken before the message is built, since building it could change errno.
    const std::string why = readFailure(errno);
    throw ContentError(name + ": cannot read " + path.string() + " (" + why + ")");
  }
  return std::move(*bytes);
}

// Starts reading: checks the signature and the header's size. `image` is freed by the caller.
void begin(png_image& image, const std::string& bytes, const std::string& name) {
  // Checked again because decodePng() also accepts bytes that never went through readFile().
  if (bytes.size() > kMaxImageFileBytes) throw ContentError(name + ": the image file is too large");
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, 8) != 0)
    throw ContentError(name + ": not a PNG image (sprites must be PNG files)");
  image.version = PNG_IMAGE_VERSION;
  // libpng keeps pointing into `bytes`, so they must outlive the reading of the pixels.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    throw ContentError(name + ": not a readable PNG image (" + image.message + ")");
  // A side of 8192 passes and 8193 does not, which caps the RGBA pixels at 268,435,456 bytes.
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide ||
      image.height > kMaxImageSide)
    throw ContentError(name + ": the image is " + std::to_string(image.width) + "x" +
                       std::to_string(image.height) + " pixels; sprites may be at most " +
                       std::to_string(kMaxImageSide) + " on a side");
}

struct ImageGuard {
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

ImageSize readPngSize(const std::filesystem::path& path, const std::string& name) {
  const std::string bytes = readFile(path, name);
  png_image image{};  // zeroed, as libpng asks, and safe to free before it is begun
  ImageGuard guard{image};
  begin(image, bytes, name);
  return {static_cast<int>(image.width), static_cast<int>(image.height)};
}

RgbaImage decodePng(const std::string& bytes, const std::string& name) {
  png_image image{};  // zeroed, as libpng asks, and safe to free before it is begun
  ImageGuard guard{image};
  begin(image, bytes, name);
  // Must be set before PNG_IMAGE_SIZE, which depends on it: 100x50 pixels at 4 bytes each need
  // 20,000 bytes.
  image.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, matching the buffer's size. No background
  // colour is needed because alpha is kept.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
    throw ContentError(name + ": the PNG image's pixels cannot be decoded (" + image.message + ")");
  return out;
}

RgbaImage decodePngFile(const std::filesystem::path& path, const std::string& name) {
  return decodePng(readFile(path, name), name);
}

}  // namespace pa
