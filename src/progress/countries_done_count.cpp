/*
 * Counts the catalogue's rows whose done mark is set and writes the total into a label once, at
 * start.
 */
#include "progress/countries_done_count.h"

#include <string>

#include "boards/catalogue.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "progress/country_cleared.h"

namespace pa::progress {

void CountriesDoneCount::onStart() {
  GameObject* o = runtime().world().resolve(label);
  auto* text = o ? o->getComponent<Text>() : nullptr;
  if (!text) return;
  // Each row adds 0 or 1, so a mark of 2 still counts as one country.
  int done = 0;
  for (const auto& row : boards::kCatalogue)
    done += runtime().settings().getInt(countryDoneKey(std::string(row.scene)), 0) != 0;
  text->text = std::to_string(done) + " / " + std::to_string(boards::kCountryCount) + " countries";
}

}  // namespace pa::progress
