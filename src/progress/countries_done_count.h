// The level select's "12 / 50 countries": how many countries of the chain have both boards
// done, read from their done marks when the screen opens.
#pragma once

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::progress {

class CountriesDoneCount : public pa::Component {
 public:
  ObjectRef label;  // a Text

  void onStart() override;
};

}  // namespace pa::progress
