// Video clips: the headers read when a scene is checked, then frames decoded at a few times
// as the renderer would show them, backwards in time too.
#include "fuzz_support.h"
#include "platform/media/theora/video_frames.h"
#include "platform/media/video.h"
#include "platform/scene/content_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto root = pa::fuzz::scratch() / "video";
  static const bool made = std::filesystem::create_directories(root);
  (void)made;
  pa::fuzz::writeFile(root / "clip.ogv", pa::fuzz::bytes(data, size));
  pa::ContentLoader loader(pa::fuzz::registry(), root);
  try {
    const auto clip = pa::VideoClip::load(loader, "clip.ogv");
    pa::VideoFrames frames(*clip);
    for (double at : {0.0, 0.3, clip->length(), 0.1}) frames.showAt(at);
  } catch (const pa::ContentError&) {
  }
  return 0;
}
