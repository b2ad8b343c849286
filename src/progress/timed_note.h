// A short note that shows for a moment and goes: the level select's "Finish Mexico first" when
// a locked country is tapped. A later note replaces the one showing and gets its full time.
#pragma once

#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::progress {

class TimedNote : public pa::Component {
 public:
  static constexpr float kSeconds = 1.8f;

  ObjectRef plate;  // what shows: hidden until a note comes
  ObjectRef label;  // a Text inside the plate, given the note's words

  void show(const std::string& text);
  void onFrame() override;
  bool showing() const { return showing_; }

 private:
  bool showing_ = false;
  float until_ = 0;
};

}  // namespace pa::progress
