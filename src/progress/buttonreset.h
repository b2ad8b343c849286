// Keeps the world position that a button object had when its scene was built, for whatever
// designer data wants to put it back.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pa::progress {

class Buttonreset : public pa::Component {
 public:
  Vec3 startPosition;  // world position at creation

  void onCreate() override;
};

}  // namespace pa::progress
