#include "platform/web/scene_content_fetcher.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/core/log.h"

namespace pa {
namespace {

// The bodies below are JavaScript, which the C++ formatter would break.
// clang-format off
// 0 while fetching (and starts the fetch if none ran), 1 when the files are in, 2 when the
// fetch failed; then `error` gets the page's reason (malloc'd) and the page forgets the
// attempt.
EM_JS(int, pa_scene_content, (const char* file, char** error), {
  const state = Module.page.sceneContent(UTF8ToString(file));
  if (state.failed) {
    const bytes = lengthBytesUTF8(state.failed) + 1;
    const text = _malloc(bytes);
    stringToUTF8(state.failed, text, bytes);
    HEAP32[error >> 2] = text;
    return 2;
  }
  return state.ready ? 1 : 0;
});
// clang-format on

}  // namespace

bool SceneContentFetcher::ready(const BuildEntry& entry) {
  char* error = nullptr;
  const int state = pa_scene_content(entry.file.c_str(), &error);
  if (state == 2) {
    log_.error("cannot fetch the files of scene \"" + entry.name + "\" (" + entry.file +
               "): " + (error ? error : "unknown reason"));
    std::free(error);
  }
  return state != 0;
}

}  // namespace pa
