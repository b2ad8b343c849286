// Records a country as cleared the moment its second board is finished, whatever the player
// does next: the level-select's unlock ("LevelCleared", "LevelClearedCount") and the country's
// done mark in one commit, so a done mark never shows beside a next country that stays locked.
//
// It sits on the second board and its `record` is bound to the board's completion. The board's
// "Next country" button keeps its Levelcleared, which then finds the level recorded, adds
// nothing and goes on to the next country.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace pa::progress {

class CountryCleared : public pa::Component {
 public:
  std::string doneKey;  // the country's done setting, "<country scene> done"

  void record();
};

// The setting that marks a country's two boards done: "<country scene> done" ("Mexico done").
std::string countryDoneKey(const std::string& countryScene);

}  // namespace pa::progress
