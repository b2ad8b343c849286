// A scene's files in the browser: the page fetches them (the scene file, and the sprites,
// sounds, templates and quiz files it names) into the runtime's file system before the scene
// loads, so that the first screen needs only its own files and a later scene costs a short
// wait, during which the current scene runs on.
//
// ready(entry) starts the fetch on its first call and is true once every file is in. A fetch
// that fails (offline before the files were cached, say) is logged with the page's reason and
// then let through, so that the load itself reports the missing file and the current scene
// stays; the next request for that scene fetches again.
#pragma once

#include "platform/scene/build_list.h"

namespace pa {

class Log;

class SceneContentFetcher {
 public:
  explicit SceneContentFetcher(Log& log) : log_(log) {}
  bool ready(const BuildEntry& entry);

 private:
  Log& log_;
};

}  // namespace pa
