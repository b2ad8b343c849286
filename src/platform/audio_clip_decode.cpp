/*
 * Loading a sound through this function throws a ContentError naming the file.
 */
#include "platform/audio.h"
#include "platform/content_loader.h"

namespace pa {

Asset<AudioClip> AudioClip::load(ContentLoader&, const std::string& file) {
  throw ContentError(file + ": sound decoding is not built yet");
}

}  // namespace pa
