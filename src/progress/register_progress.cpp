/*
 * Ties registered names to component classes, and to those of their fields and methods that
 * designer data may set or call. The scene buttons come from a table, one C++ class under many
 * names; the other classes are each registered once under a single name. The strings are separate
 * from the C++ identifiers, so renaming a member does not rename its entry.
 */
#include "progress/register_progress.h"

#include "platform/scene/registry.h"
#include "progress/back_key.h"
#include "progress/buttonreset.h"
#include "progress/countries_done_count.h"
#include "progress/country_cleared.h"
#include "progress/country_fill.h"
#include "progress/country_stars.h"
#include "progress/level_badge.h"
#include "progress/level_enable.h"
#include "progress/level_manager.h"
#include "progress/level_script.h"
#include "progress/levelcleared.h"
#include "progress/move_to_next_level.h"
#include "progress/repeated.h"
#include "progress/scene_button.h"
#include "progress/scene_button_table.h"
#include "progress/swip_level.h"
#include "progress/timed_note.h"

namespace pa::progress {

void registerProgress(Registry& registry) {
  for (const SceneButtonRow& row : sceneButtonTable()) {
    // SceneButton has no default constructor, so each name gets a factory. It captures its own
    // copy of the scene name and does not depend on the row afterwards.
    registry
        .add<SceneButton>(row.className,
                          [scene = row.scene] { return std::make_unique<SceneButton>(scene); })
        .method("backTomainMenu", &SceneButton::backTomainMenu);
  }
  registry.add<Quit>("Quit").method("quit", &Quit::quit);

  registry.add<LevelEnable>("LevelEnable")
      .method("disableAll", &LevelEnable::disableAll)
      .method("playerLevel", &LevelEnable::playerLevel);
  // The class and its method differ only in the case of one letter, so both strings need care.
  registry.add<Levelcleared>("Levelcleared").method("LevelCleared", &Levelcleared::LevelCleared);
  registry.add<LevelManager>("LevelManager")
      .field("buttons", &LevelManager::buttons)
      .method("LoadLevel", &LevelManager::LoadLevel);
  registry.add<LevelScript>("LevelScript").method("Pass", &LevelScript::Pass);
  // No method is listed, since the trigger arrives through the virtual onTriggerEnter.
  registry.add<MoveToNextLevel>("MoveToNextLevel")
      .field("nextSceneLoad", &MoveToNextLevel::nextSceneLoad);

  registry.add<Swip_Level>("Swip_Level").field("scrollbar", &Swip_Level::scrollbar);
  // Reposition is private and Repeated befriends this function alone; taking its address in
  // another function would not compile.
  registry.add<Repeated>("Repeated").method("Reposition", &Repeated::Reposition);
  registry.add<Buttonreset>("Buttonreset").field("startPosition", &Buttonreset::startPosition);
  registry.add<BackKey>("BackKey").field("button", &BackKey::button);

  // The shake and slop values are static constants shared by every badge, so they are not fields.
  registry.add<LevelBadge>("LevelBadge")
      .field("doneKey", &LevelBadge::doneKey)
      .field("doneMark", &LevelBadge::doneMark)
      .field("lock", &LevelBadge::lock)
      .field("lockedSound", &LevelBadge::lockedSound)
      .field("lockedNote", &LevelBadge::lockedNote)
      .field("lockedText", &LevelBadge::lockedText);
  // LevelBadge calls show directly from code, which needs no method entry.
  registry.add<TimedNote>("TimedNote")
      .field("plate", &TimedNote::plate)
      .field("label", &TimedNote::label);
  registry.add<CountriesDoneCount>("CountriesDoneCount").field("label", &CountriesDoneCount::label);
  registry.add<CountryFill>("CountryFill").field("doneKey", &CountryFill::doneKey);
  registry.add<CountryStars>("CountryStars")
      .field("firstBoardKey", &CountryStars::firstBoardKey)
      .field("secondBoardKey", &CountryStars::secondBoardKey)
      .field("row", &CountryStars::row);
  // A second board records its country as cleared when it is finished, not only on "Next
  // country".
  registry.add<CountryCleared>("CountryCleared")
      .field("doneKey", &CountryCleared::doneKey)
      .method("record", &CountryCleared::record);
}

}  // namespace pa::progress
