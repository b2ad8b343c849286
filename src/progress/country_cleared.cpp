/*
 * Records a cleared level under the component's done key, and builds such keys in one place so
 * that their spelling agrees.
 */
#include "progress/country_cleared.h"

#include "platform/runtime/runtime.h"
#include "progress/level_clear_record.h"

namespace pa::progress {

void CountryCleared::record() {
  recordLevelCleared(runtime(), doneKey);
}

std::string countryDoneKey(const std::string& countryScene) {
  return countryScene + " done";
}

}  // namespace pa::progress
