// A board's header: the country's name and how many of the board's pieces are placed
// ("Mexico   3 / 9"), in a small panel that the boards tool puts where it covers no map.
#pragma once

#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::boards {

class BoardHeader : public pa::Component {
 public:
  ObjectRef label;      // the object whose Text shows the header
  std::string country;  // as shown

  void onFrame() override;
};

}  // namespace pa::boards
