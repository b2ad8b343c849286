// Sprite files, read for their size as a scene's check does and decoded as the renderer does.
#include "fuzz_support.h"
#include "platform/media/png_image.h"
#include "platform/scene/content_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = pa::fuzz::bytes(data, size);
  const auto file = pa::fuzz::scratch() / "sprite.png";
  pa::fuzz::writeFile(file, bytes);
  try {
    pa::readPngSize(file, "sprite.png");
  } catch (const pa::ContentError&) {
  }
  try {
    pa::decodePng(bytes, "sprite.png");
  } catch (const pa::ContentError&) {
  }
  return 0;
}
