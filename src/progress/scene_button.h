// Scene-changing buttons: a click handler that loads one fixed scene by name, and the quit
// button.
//
// One class serves every scene-changing name (each country's next-country and MCITY buttons,
// MexicoPlay11 and the general menu buttons); each registered name builds it with its target
// (scene_button_table.h). The buttons keep no state and do nothing until a designer-bound
// click calls the handler.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace pa::progress {

class SceneButton : public pa::Component {
 public:
  explicit SceneButton(std::string target) : target_(std::move(target)) {}

  // Asks for the target scene; the runtime replaces the current scene at the next frame.
  void backTomainMenu();
  const std::string& target() const { return target_; }

 private:
  std::string target_;
};

class Quit : public pa::Component {
 public:
  // Logs "has quit game", then ends the application with exit code 0.
  void quit();
};

}  // namespace pa::progress
