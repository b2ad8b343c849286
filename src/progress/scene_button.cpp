/*
 * Hands clicks to the runtime: one handler loads its target by name rather than build index, the
 * other quits.
 */
#include "progress/scene_button.h"

#include "platform/runtime/runtime.h"

namespace pa::progress {

void SceneButton::backTomainMenu() {
  runtime().loadScene(std::string_view(target_));
}

void Quit::quit() {
  runtime().log().info("has quit game");
  runtime().quit(0);
}

}  // namespace pa::progress
