// A level button's stars: the fewer of the stars its country's two boards have earned at their
// best, shown as a row of three under the country's outline once both boards have a record.
// A missing or damaged record (anything but 1 to 3) reads as none, and then no row shows.
#pragma once

#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa::progress {

class CountryStars : public pa::Component {
 public:
  std::string firstBoardKey;   // the settings BoardStars writes: "Mexico board 1 stars"
  std::string secondBoardKey;  // "Mexico board 2 stars"
  ObjectRef row;               // whose first three children are the star images

  void onStart() override;
  int stars() const { return stars_; }

 private:
  int stars_ = 0;
};

}  // namespace pa::progress
