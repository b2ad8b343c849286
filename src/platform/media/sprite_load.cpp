// Sprite loading: checks that a content file is a PNG image that libpng reads and records its
// size; the pixels are decoded later, by the drawing backend.
#include <filesystem>
#include <memory>

#include <stb/stb_image.h>
#include "platform/core/whole_file.h"
#include "platform/media/png_image.h"
#include "platform/media/sprite.h"
#include "platform/scene/content_loader.h"

namespace pa {

Asset<Sprite> Sprite::load(ContentLoader& content, const std::string& file) {
  const std::filesystem::path path = content.resolve(file, file);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw ContentError(file + ": " + notAFile(path, "image"));
  const ImageSize size = readPngSize(path, file);

  auto sprite = std::make_shared<Sprite>();
  sprite->name_ = file;
  sprite->path_ = path.string();
  sprite->width_ = size.width;
  sprite->height_ = size.height;
  return sprite;
}

}  // namespace pa
