/*
 * Switches its own object off at start unless its done mark is non-zero; an empty key counts as
 * not done.
 */
#include "progress/country_fill.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::progress {

void CountryFill::onStart() {
  const bool done = !doneKey.empty() && runtime().settings().getInt(doneKey, 0) != 0;
  if (!done) object().setActive(false);
}

}  // namespace pa::progress
