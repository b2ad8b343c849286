// A country's colour on the menu's world map: its object shows only once both of the country's
// boards are done (its done mark is set), so the world fills in as the chain is played.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace pa::progress {

class CountryFill : public pa::Component {
 public:
  std::string doneKey;  // "<country scene> done"

  void onStart() override;
};

}  // namespace pa::progress
