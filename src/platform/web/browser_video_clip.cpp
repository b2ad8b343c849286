// Video clips in the browser: the page plays each clip from its WebM copy (the content tool
// writes one beside every Ogg Theora file), and reads the clip's size and length from the
// copy's metadata while it fetches a scene's files. Loading a clip here asks the page for
// what it read; a clip it could not fetch or play is an error naming the file.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/media/video.h"
#include "platform/scene/content_loader.h"

namespace {

// The bodies below are JavaScript, which the C++ formatter would break.
// clang-format off
// Fills width, height and length from the page's metadata for `file`; false with the page's
// reason (a malloc'd string, freed here) when it has none.
EM_JS(char*, pa_video_metadata, (const char* file, int* size, double* length), {
  const info = Module.page.videoMetadata(UTF8ToString(file));
  if (!info.ok) {
    const bytes = lengthBytesUTF8(info.error) + 1;
    const text = _malloc(bytes);
    stringToUTF8(info.error, text, bytes);
    return text;
  }
  HEAP32[size >> 2] = info.width;
  HEAP32[(size >> 2) + 1] = info.height;
  HEAPF64[length >> 3] = info.duration;
  return 0;
});
// clang-format on

}  // namespace

namespace pa {

class VideoClipReader {
 public:
  static Asset<VideoClip> read(ContentLoader& content, const std::string& file) {
    int size[2] = {0, 0};
    double length = 0;
    if (char* error = pa_video_metadata(file.c_str(), size, &length)) {
      const std::string reason = error;
      std::free(error);
      throw ContentError(file + ": " + reason);
    }
    if (size[0] <= 0 || size[1] <= 0 || !std::isfinite(length) || length < 0)
      throw ContentError(file + ": the browser reports no picture size or length for its clip");
    auto clip = std::make_shared<VideoClip>();
    clip->name_ = file;
    clip->path_ = content.resolve(file, file).string();
    clip->width_ = size[0];
    clip->height_ = size[1];
    clip->frameRate_ = 0;  // the browser paces its own frames
    clip->length_ = length;
    return clip;
  }
};

bool VideoClip::exists(ContentLoader&, const std::string& file) {
  int size[2] = {0, 0};
  double length = 0;
  char* error = pa_video_metadata(file.c_str(), size, &length);
  const bool there = error == nullptr;
  std::free(error);
  return there;
}

Asset<VideoClip> VideoClip::load(ContentLoader& content, const std::string& file) {
  return VideoClipReader::read(content, file);
}

}  // namespace pa
