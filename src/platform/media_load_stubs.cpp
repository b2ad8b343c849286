/*
 * Both loaders throw ContentError with the file name in front, so a load fails at once and returns
 * no asset.
 */
#include "platform/content_loader.h"
#include "platform/sprite.h"
#include "platform/video.h"

namespace pa {

Asset<Sprite> Sprite::load(ContentLoader&, const std::string& file) {
  throw ContentError(file + ": sprite loading is not built yet");
}

Asset<VideoClip> VideoClip::load(ContentLoader&, const std::string& file) {
  throw ContentError(file + ": video loading is not built yet");
}

}  // namespace pa
