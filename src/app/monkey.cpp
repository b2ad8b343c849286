#include "app/monkey.h"

#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boards/board_counters.h"
#include "boards/catalogue.h"
#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "progress/scene_button.h"

namespace pa::driver {
namespace {

using nlohmann::json;

class Monkey {
 public:
  Monkey(Runtime& rt, std::ostream& out, const MonkeyOptions& o)
      // What was logged before the first frame (the settings store's word on its file) is the
      // environment's, not the game's play.
      : rt_(rt), out_(out), o_(o), random_(o.seed), logChecked_(rt.log().lines().size()) {}

  // The limit is tested between actions, so the last action may run past it. A quit ends the run
  // as a success and shows in the "quit" field.
  int run() {
    counts_ = {};
    while (rt_.frameCount() < o_.frames && !failed_ && !rt_.quitRequested()) act();
    if (failed_) return 1;
    out_ << json{{"monkey", "done"},         {"frames", rt_.frameCount()},
                 {"seed", o_.seed},          {"scenes", scenes_.size()},
                 {"taps", counts_.taps},     {"drags", counts_.drags},
                 {"clicks", counts_.clicks}, {"quit", rt_.quitRequested().has_value()}}
                .dump()
         << "\n";
    return 0;
  }

 private:
  // Gives 0 to n - 1; n must be at least 1, so callers rule out empty lists first.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // A point of the screen off every button that would end the run.
  Vec2 anywhere() {
    const Vec2 size = rt_.screenSize();
    Vec2 p;
    // The bound ends the search if quit buttons cover the screen; the last point drawn is then
    // used as it is.
    for (int tries = 0; tries < 50; ++tries) {
      p = {std::uniform_real_distribution<float>(0, size.x)(random_),
           std::uniform_real_distribution<float>(0, size.y)(random_)};
      if (!onQuitButton(p)) break;
    }
    return p;
  }
  bool onQuitButton(Vec2 p) {
    for (Component* c : rt_.world().activeComponents())
      if (auto* b = dynamic_cast<Button*>(c); b && quits(*b) && b->screenRect().contains(p))
        return true;
    return false;
  }

  void act() {
    // The pointer's next press lands in the scene that is on screen, never in one still to come
    // (where it could be on a button that ends the run).
    while (rt_.sceneLoadPending() && !failed_ && !rt_.quitRequested()) step();
    // Out of 100: 40 drags, 25 taps, 20 clicks and 15 pauses of 1 to 30 frames.
    const int pick = below(100);
    if (pick < 40) {
      drag();
    } else if (pick < 65) {
      ++counts_.taps;
      rt_.input().pointerDown(anywhere());
      rt_.input().pointerUp();
      step();
    } else if (pick < 85) {
      click();
    } else {
      for (int n = 1 + below(30); n > 0 && !failed_; --n) step();
    }
  }

  // Presses on a loose piece where it lies (or anywhere), wanders, and lets go.
  void drag() {
    ++counts_.drags;
    std::vector<boards::PuzzlePiece*> loose;
    for (boards::PuzzlePiece* p : boards::activePieces(rt_.world()))
      if (!p->InRightPosition) loose.push_back(p);
    Vec2 start =
        !loose.empty() && below(4) != 0
            ? rt_.worldToScreen(loose[below(static_cast<int>(loose.size()))]->object().position())
            : anywhere();
    if (onQuitButton(start)) start = anywhere();
    rt_.input().pointerDown(start);
    if (!step()) return;
    ObjectRef held;
    std::optional<Vec3> home;
    for (boards::PuzzlePiece* p : boards::activePieces(rt_.world())) {
      if (!p->Selected) continue;
      held = p->objectRef();
      home = p->homePosition();
    }
    // Now and then a piece is brought home, so that boards get finished and lead on.
    const bool homeward = home && below(3) == 0;
    for (int moves = 1 + below(8); moves > 0; --moves) {
      rt_.input().pointerMove(homeward && moves == 1 ? rt_.worldToScreen(*home) : anywhere());
      if (!step()) return;
    }
    rt_.input().pointerUp();
    if (!step()) return;
    GameObject* piece = rt_.world().resolve(held);
    if (!piece || !piece->activeInHierarchy()) return;
    // A dropped piece is kept in the whole view, which the player can always zoom out to: a
    // zoomed-in view may leave it out of sight.
    const Vec2 size = rt_.screenSize();
    Camera* camera = rt_.mainCamera();
    const float zoom = camera ? camera->zoom() : 1;
    const Vec2 pan = camera ? camera->pan() : Vec2{};
    if (camera) camera->setView(1, {}, size);
    const Vec2 at = rt_.worldToScreen(piece->position());
    if (camera) camera->setView(zoom, pan, size);
    constexpr float kSlack = 1;  // pixels
    if (at.x < -kSlack || at.y < -kSlack || at.x > size.x + kSlack || at.y > size.y + kSlack)
      fail("piece \"" + piece->name() + "\" was let go outside the view, at screen " +
           std::to_string(at.x) + ", " + std::to_string(at.y));
  }

  // Clicks a button that takes clicks now, as a tap on it would.
  void click() {
    std::vector<ObjectRef> buttons;
    for (Component* c : rt_.world().activeComponents()) {
      auto* b = dynamic_cast<Button*>(c);
      if (!b || !b->interactable || !b->enabled()) continue;
      if (quits(*b)) continue;  // a run must not end on a click
      buttons.push_back(b->objectRef());
    }
    if (buttons.empty()) {
      step();
      return;
    }
    ++counts_.clicks;
    rt_.queueClick(buttons[below(static_cast<int>(buttons.size()))]);
    step();
  }

  // Judged by the target of the bound calls: a call to any object that carries a Quit component
  // counts, whichever method it names. Targets that no longer resolve are passed over.
  bool quits(const Button& b) {
    for (const BoundCall& call : b.onClick) {
      GameObject* target = rt_.world().resolve(call.object);
      if (target && target->getComponent<progress::Quit>()) return true;
    }
    return false;
  }

  bool step() {
    rt_.frame();
    // A set, so the summary counts different scenes and not scene loads.
    scenes_.insert(rt_.activeSceneName());
    check();
    return !failed_ && !rt_.quitRequested();
  }

  void check() {
    int selected = 0;
    for (boards::PuzzlePiece* p : boards::activePieces(rt_.world())) selected += p->Selected;
    if (selected > 1) return fail(std::to_string(selected) + " pieces are selected at once");
    auto& counters = rt_.classState<boards::BoardCounters>();
    for (int c = 0; c < boards::kCountryCount; ++c) {
      for (int b = 0; b < 2; ++b) {
        const boards::BoardId id{c, b};
        if (!counters.used(id, rt_.sceneLoadCount())) continue;
        const std::int32_t left = boards::remainingPieces(rt_, id);
        if (left > boards::boardSpec(id).pieces || left < 0)
          return fail(std::string(boards::country(id).scene) + " board " + std::to_string(b + 1) +
                      ": " + std::to_string(left) + " pieces to place of " +
                      std::to_string(boards::boardSpec(id).pieces));
      }
    }
    const auto& lines = rt_.log().lines();
    for (; logChecked_ < lines.size(); ++logChecked_)
      if (lines[logChecked_].level == LogLine::Level::Error)
        return fail("error line: " + lines[logChecked_].text);
  }

  // Stops nothing by itself: the caller must return, and the loops end when they next see failed_.
  void fail(const std::string& why) {
    failed_ = true;
    out_ << json{{"monkey", "failed"},
                 {"frame", rt_.frameCount()},
                 {"seed", o_.seed},
                 {"scene", rt_.activeSceneName()},
                 {"error", why}}
                .dump()
         << "\n";
  }

  struct Counts {
    std::uint64_t taps = 0, drags = 0, clicks = 0;
  };

  Runtime& rt_;
  std::ostream& out_;
  // Held by reference, so the options must outlive the Monkey; monkey() ensures this by running it
  // within the call.
  const MonkeyOptions& o_;
  std::mt19937_64 random_;
  std::size_t logChecked_;
  std::set<std::string> scenes_;
  Counts counts_;
  bool failed_ = false;
};

}  // namespace

int monkey(Runtime& runtime, std::ostream& out, const MonkeyOptions& options) {
  return Monkey(runtime, out, options).run();
}

}  // namespace pa::driver
