// Sound files: every input is decoded as Ogg Vorbis and as WAV.
#include "fuzz_support.h"
#include "platform/media/audio.h"
#include "platform/scene/content_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = pa::fuzz::bytes(data, size);
  for (const char* file : {"fuzz.ogg", "fuzz.wav"}) {
    try {
      pa::AudioClip::decode(file, bytes);
    } catch (const pa::ContentError&) {
    }
  }
  return 0;
}
