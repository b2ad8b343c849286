// Quiz category files, checked with their media read from the game's content folder.
#include "fuzz_support.h"
#include "platform/scene/content_loader.h"
#include "quiz/quiz_data_scriptable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pa::ContentLoader loader(pa::fuzz::registry(), pa::fuzz::contentRoot());
  try {
    pa::quiz::QuizDataScriptable::parse(loader, pa::fuzz::bytes(data, size), "fuzz/quiz.json");
  } catch (const pa::ContentError&) {
  }
  return 0;
}
