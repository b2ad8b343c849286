#include "progress/level_clear_record.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/runtime.h"
#include "progress/level_keys.h"

namespace pa::progress {

bool recordLevelCleared(Runtime& rt, std::string_view mark) {
  SettingsStore& s = rt.settings();
  const std::int32_t cleared = s.getInt(kLevelClearedKey, 0);
  const int buildIndex = rt.activeSceneBuildIndex();
  const std::int32_t count = s.getInt(kLevelClearedCountKey, 0);
  if (!(cleared < buildIndex)) {
    if (!mark.empty() && s.getInt(mark, 0) != 1) s.setInt(mark, 1);
    return false;
  }
  // A count that can grow no further stays where it is rather than wrap to negative.
  const std::int32_t next = count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
  // One commit: a run killed between the writes would leave the count one short for ever, or
  // a country marked done whose next country stays locked.
  if (mark.empty())
    s.setInts({{kLevelClearedKey, buildIndex}, {kLevelClearedCountKey, next}});
  else
    s.setInts({{kLevelClearedKey, buildIndex}, {kLevelClearedCountKey, next}, {mark, 1}});
  rt.log().info("level cleared count" + std::to_string(s.getInt(kLevelClearedCountKey, 0)));
  return true;
}

}  // namespace pa::progress
