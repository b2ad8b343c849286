// Sprite loading: checks that a content file is an image stb_image can read and records its
// size; the pixels are decoded later, by the drawing backend.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <stb/stb_image.h>

#include "platform/media/sprite.h"
#include "platform/scene/content_loader.h"

namespace pa {

Asset<Sprite> Sprite::load(ContentLoader& content, const std::string& file) {
  const std::filesystem::path path = content.resolve(file, file);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw ContentError(file + ": no such image file (" + path.string() + ")");
  // Our own FILE* so that a file that cannot be opened is told apart from one that is no image.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!in)
    throw ContentError(file + ": cannot read " + path.string() + " (" + std::strerror(errno) + ")");
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_file(in.get(), &width, &height, &channels))
    throw ContentError(file + ": not a readable image (" + stbi_failure_reason() + ")");

  auto sprite = std::make_shared<Sprite>();
  sprite->name_ = file;
  sprite->path_ = path.string();
  sprite->width_ = width;
  sprite->height_ = height;
  return sprite;
}

}  // namespace pa
