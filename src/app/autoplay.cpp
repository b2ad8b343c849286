#include "app/autoplay.h"

#include <chrono>
#include <ostream>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "boards/catalogue.h"
#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "progress/scene_button.h"

namespace pa::driver {
namespace {

using nlohmann::json;

// The scene that a button's click would load, if it is a scene-changing button.
const progress::SceneButton* sceneButtonOf(Runtime& rt, const Button& button) {
  for (const BoundCall& call : button.onClick) {
    GameObject* target = rt.world().resolve(call.object);
    if (!target) continue;
    if (auto* sb = target->getComponent<progress::SceneButton>()) return sb;
  }
  return nullptr;
}

class Player {
 public:
  Player(Runtime& rt, std::ostream& out, const AutoplayOptions& o) : rt_(rt), out_(out), o_(o) {}

  int run() {
    const auto started = std::chrono::steady_clock::now();
    if (!rt_.loadSceneNow(o_.startScene)) return fail("cannot load \"" + o_.startScene + "\"");
    if (!step()) return *rt_.quitRequested();
    int boards = 0;
    while (rt_.activeSceneName() != o_.endScene) {
      visited_.insert(rt_.activeSceneName());
      if (!playBoard()) return 1;
      ++boards;
      if (!goOn()) return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out_ << json{{"autoplay", "done"},
                 {"boards", boards},
                 {"scene", rt_.activeSceneName()},
                 {"frames", rt_.frameCount()},
                 {"seconds", seconds}}
                .dump()
         << "\n";
    return 0;
  }

 private:
  bool step() {
    rt_.frame();
    return !rt_.quitRequested();
  }

  int fail(const std::string& why) {
    out_ << json{{"autoplay", "failed"}, {"scene", rt_.activeSceneName()}, {"error", why}}.dump()
         << "\n";
    return 1;
  }

  std::vector<boards::PuzzlePiece*> loosePieces() const {
    std::vector<boards::PuzzlePiece*> out;
    for (boards::PuzzlePiece* p : pieces_)
      if (!p->InRightPosition) out.push_back(p);
    return out;
  }

  bool playBoard() {
    const std::uint64_t first = rt_.frameCount();
    pieces_ = boards::activePieces(rt_.world());  // the same objects until the scene changes
    if (pieces_.empty()) return fail("no puzzle pieces in the scene") == 0;
    const auto board = pieces_.front()->role().board;
    for (auto loose = loosePieces(); !loose.empty(); loose = loosePieces()) {
      if (rt_.frameCount() - first > static_cast<std::uint64_t>(o_.framesPerBoard))
        return fail(std::to_string(loose.size()) + " pieces still loose") == 0;
      if (!dragOne(loose.front())) return false;
    }
    json line{{"scene", rt_.activeSceneName()},
              {"pieces", pieces_.size()},
              {"frames", rt_.frameCount() - first}};
    if (board) {
      line["country"] = std::string(boards::country(*board).scene);
      line["board"] = board->board + 1;
    }
    out_ << line.dump() << "\n";
    return true;
  }

  // Presses where the piece lies, brings whatever was picked up to its own home in a few moves
  // and lets go.
  bool dragOne(boards::PuzzlePiece* aimed) {
    rt_.input().pointerDown(rt_.worldToScreen(aimed->object().position()));
    if (!step()) return false;
    boards::PuzzlePiece* held = nullptr;
    for (boards::PuzzlePiece* p : pieces_)
      if (p->Selected) held = p;
    if (held) {
      const Vec3 from = held->object().position(), to = held->homePosition();
      constexpr int kMoves = 4;
      for (int i = 1; i <= kMoves; ++i) {
        const float t = static_cast<float>(i) / kMoves;
        rt_.input().pointerMove(rt_.worldToScreen(from + (to - from) * t));
        if (!step()) return false;
      }
    }
    rt_.input().pointerUp();
    return step();
  }

  // Waits for a completion button, clicks the one that leads somewhere new, and waits for the
  // scene to change.
  bool goOn() {
    const std::string here = rt_.activeSceneName();
    for (int waited = 0; waited < 600; ++waited) {
      // A board's own "Levels" button is there all along: the completion objects get a few
      // frames to show a way on first.
      if (GameObject* button = forwardButton(waited >= kWaitForWayOn)) {
        rt_.queueClick(button->ref());
        for (int i = 0; i < 10 && rt_.activeSceneName() == here; ++i)
          if (!step()) return false;
        if (rt_.activeSceneName() != here) return true;
        return fail("the completion button did not change the scene") == 0;
      }
      if (!step()) return false;
    }
    return fail("no completion button came on") == 0;
  }

  // A button to a scene not visited yet; the end scene only when nothing else leads on, since
  // boards also offer a way back to the level select.
  GameObject* forwardButton(bool orEnd) {
    GameObject* toEnd = nullptr;
    for (Component* c : rt_.world().activeComponents()) {
      auto* b = dynamic_cast<Button*>(c);
      if (!b || !b->interactable || !b->enabled()) continue;
      const progress::SceneButton* sb = sceneButtonOf(rt_, *b);
      if (!sb) continue;
      if (sb->target() == o_.endScene) {
        if (!toEnd) toEnd = &b->object();
      } else if (!visited_.count(sb->target())) {
        return &b->object();
      }
    }
    return orEnd ? toEnd : nullptr;
  }

  static constexpr int kWaitForWayOn = 10;  // frames
  Runtime& rt_;
  std::ostream& out_;
  const AutoplayOptions& o_;
  std::set<std::string> visited_;
  std::vector<boards::PuzzlePiece*> pieces_;  // the current board's
};

}  // namespace

int autoplay(Runtime& runtime, std::ostream& out, const AutoplayOptions& options) {
  return Player(runtime, out, options).run();
}

}  // namespace pa::driver
