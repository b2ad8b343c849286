#include "platform/web/browser_speech.h"

#include <emscripten/emscripten.h>

#include "platform/core/log.h"

namespace pa {
namespace {

// clang-format off
// 1 when the page spoke: it has speech synthesis and at least one voice.
EM_JS(int, pa_speak, (const char* text, int brief), {
  const synth = window.speechSynthesis;
  if (!synth || typeof SpeechSynthesisUtterance !== "function") return 0;
  if (synth.getVoices().length === 0) return 0;
  synth.cancel();
  const u = new SpeechSynthesisUtterance(UTF8ToString(text));
  u.lang = "en";
  u.rate = brief ? 1.4 : 1.0;
  synth.speak(u);
  return 1;
});
EM_JS(void, pa_speech_cancel, (), {
  if (window.speechSynthesis) window.speechSynthesis.cancel();
});
// clang-format on

}  // namespace

bool BrowserSpeech::voice(const std::string& text, bool brief) {
  if (pa_speak(text.c_str(), brief ? 1 : 0)) return true;
  if (!toldNoVoice_)
    log_.info("Speech: this browser has no voice; piece names are shown as text only");
  toldNoVoice_ = true;
  return false;
}

void BrowserSpeech::silence() {
  pa_speech_cancel();
}

}  // namespace pa
