// Sprites: PNG images of the content folder, drawn by images and sprite renderers.
//
// Loading checks the file and reads its size; the pixels are decoded when a backend first
// draws the sprite.
#pragma once

#include <string>

#include "platform/scene/asset.h"

namespace pa {

class Sprite {
 public:
  // Reads a PNG's header (libpng); throws ContentError for a missing or non-PNG file.
  static Asset<Sprite> load(ContentLoader& content, const std::string& file);

  const std::string& name() const { return name_; }  // the content-relative file
  const std::string& path() const { return path_; }  // where it is on disk
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::string name_, path_;
  int width_ = 0, height_ = 0;
};

}  // namespace pa
