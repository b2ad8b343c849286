/*
 * Plays a parsed script against a runtime, in order, and prints what happens as JSON lines. Most
 * input commands hand their event to the runtime and then run a single frame through step(), while
 * queries and the network switch run none and act on the state the last frame left. A command that
 * cannot be carried out prints an error with its script line, and the script goes on. A quit
 * request seen after a frame ends the run with its code. The log's sink is taken over for the
 * driver's lifetime, so log lines appear among the answers in the order they happen.
 */
#include "app/headless_driver.h"

#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "boards/board_counters.h"
#include "boards/catalogue.h"
#include "boards/finished_map_check.h"
#include "boards/puzzle_piece.h"
#include "platform/media/video.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_layout_check.h"

namespace pa::driver {

using nlohmann::json;

namespace {
json vec(Vec3 v) {
  return json::array({v.x, v.y, v.z});
}

// Tries both boards of each country until the generated class name matches exactly; no match gives
// nullopt, which query() reports as an error.
std::optional<boards::BoardId> boardByMonitorClass(const std::string& name) {
  for (int c = 0; c < boards::kCountryCount; ++c)
    for (int b = 0; b < 2; ++b)
      if (boards::monitorClassName({c, b}) == name) return boards::BoardId{c, b};
  return std::nullopt;
}
}  // namespace

// The old sink is copied before the body replaces it, and it receives nothing while the driver
// lives. The new sink captures this, so the runtime must outlive the driver.
HeadlessDriver::HeadlessDriver(Runtime& runtime, std::ostream& out)
    : rt_(runtime), out_(out), previousSink_(runtime.log().sink()) {
  rt_.log().setSink([this](const LogLine& l) {
    json j{{"frame", rt_.frameCount()}};
    j[l.level == LogLine::Level::Info ? "log" : "error"] = l.text;
    print(j.dump());
  });
}

// Without this the log would keep calling a lambda that points at a destroyed driver.
HeadlessDriver::~HeadlessDriver() {
  rt_.log().setSink(previousSink_);
}

// Flushed line by line, so that a reader on a pipe sees each answer at once and a crash loses none
// already printed.
void HeadlessDriver::print(const std::string& line) {
  out_ << line << '\n' << std::flush;
}

bool HeadlessDriver::step() {
  rt_.frame();
  return !rt_.quitRequested();
}

// A count of zero or less runs nothing and gives nullopt. A quit is looked for only after a frame
// has run.
std::optional<int> HeadlessDriver::frames(int n) {
  for (int i = 0; i < n; ++i)
    if (!step()) return rt_.quitRequested();
  return std::nullopt;
}

std::optional<int> HeadlessDriver::run(const std::vector<Command>& commands) {
  // World points are converted when their command runs, so they follow the camera as it stands
  // then.
  auto screenOf = [&](const Point& p) {
    return p.screen ? p.at : rt_.worldToScreen({p.at.x, p.at.y, 0});
  };
  for (const Command& c : commands) {
    bool running = true;
    switch (c.kind) {
      case Command::Kind::Frames:
        if (auto code = frames(c.count)) return code;
        break;
      case Command::Kind::Seconds: {
        // Runs whole frames until the end is reached: with a 0.25 s step, 0.6 seconds from time 0
        // takes three frames. The small margin keeps float rounding just below the end from
        // costing one more.
        const float end = rt_.time() + c.seconds;
        while (running && rt_.time() + 1e-6f < end) running = step();
        break;
      }
      case Command::Kind::Down:
        rt_.input().pointerDown(screenOf(c.point));
        running = step();
        break;
      case Command::Kind::Move:
        rt_.input().pointerMove(screenOf(c.point));
        running = step();
        break;
      case Command::Kind::Up:
        rt_.input().pointerUp();
        running = step();
        break;
      case Command::Kind::Tap:
        // Both events go in before the one step, unlike Down followed by Up, which spreads them
        // over two frames.
        rt_.input().pointerDown(screenOf(c.point));
        rt_.input().pointerUp();
        running = step();
        break;
      case Command::Kind::Drag: {
        GameObject* o = rt_.world().findByPath(c.path);
        if (!o) {
          print(json{{"line", c.line}, {"error", "no object at \"" + c.path + "\""}}.dump());
          break;
        }
        Vec3 target{c.point.at.x, c.point.at.y, 0};
        if (c.toHome) {
          auto* piece = o->getComponent<boards::PuzzlePiece>();
          if (!piece) {
            print(json{{"line", c.line}, {"error", "\"" + c.path + "\" is not a piece"}}.dump());
            break;
          }
          target = piece->homePosition();
        }
        // The object comes to the top of whatever lies there (as though uncovered), so that the
        // press takes it.
        rt_.world().raise(*o);
        // Both ends are fixed in screen pixels before the press, so a view that moves during the
        // drag does not bend the path.
        const Vec2 from = rt_.worldToScreen(o->position());
        const Vec2 to = c.toHome || !c.point.screen ? rt_.worldToScreen(target) : c.point.at;
        rt_.input().pointerDown(from);
        running = step();
        // With a count of 4, a drag from x 100 to 300 moves to 150, 200, 250 and 300, a frame
        // each; press and release add two frames. A count of 0 presses and releases in place.
        for (int k = 1; k <= c.count; ++k) {
          // The last step lands exactly on the target.
          const float t = float(k) / float(c.count);
          rt_.input().pointerMove(k == c.count ? to : from + (to - from) * t);
          running = running && step();
        }
        // Sent even when a quit cut the drag short, so the pointer is not left held down.
        rt_.input().pointerUp();
        running = running && step();
        break;
      }
      case Command::Kind::Click: {
        GameObject* o = rt_.world().findByPath(c.path);
        auto* button = o ? o->getComponent<Button>() : nullptr;
        if (!button) {
          print(json{{"line", c.line}, {"error", "no button at \"" + c.path + "\""}}.dump());
          break;
        }
        // Read before the frame, since the click's own effects may disable or remove the button.
        // The click is queued whatever this says.
        const bool takes = button->interactable && button->enabled() && o->activeInHierarchy();
        print(
            json{{"click", c.path}, {"frame", rt_.frameCount() + 1}, {"delivered", takes}}.dump());
        rt_.queueClick(o->ref());
        running = step();
        break;
      }
      case Command::Kind::Zoom:
        rt_.input().askZoom(c.seconds, screenOf(c.point));
        running = step();
        break;
      case Command::Kind::Pan:
        // A displacement, not a place, so it is passed on without screenOf.
        rt_.input().askPan(c.point.at);
        running = step();
        break;
      case Command::Kind::Key:
        rt_.input().requestBack();
        running = step();
        break;
      case Command::Kind::Query:
        query(c);
        break;
      case Command::Kind::Network: {
        auto* fake = dynamic_cast<FakeReachability*>(&rt_.reachability());
        if (!fake) {
          print(json{{"line", c.line}, {"error", "the reachability cannot be set in this run"}}
                    .dump());
          break;
        }
        // Any word but "on" switches the network off.
        fake->set(c.what == "on" ? InternetReachability::LocalNetwork
                                 : InternetReachability::NotReachable);
        print(json{{"network", c.what}, {"frame", rt_.frameCount()}}.dump());
        break;
      }
    }
    if (!running) return rt_.quitRequested();
  }
  return std::nullopt;
}

// Every answer starts with the query's name and the frame; the branches add their own fields. A
// missing object is an answer with "found" false, not an error.
void HeadlessDriver::query(const Command& c) {
  json j{{"query", c.what}, {"frame", rt_.frameCount()}};
  if (c.what == "object") {
    j["path"] = c.path;
    GameObject* o = rt_.world().findByPath(c.path);
    j["found"] = o != nullptr;
    if (o) {
      j["position"] = vec(o->position());
      j["active"] = o->activeSelf();
      j["activeInHierarchy"] = o->activeInHierarchy();
      j["layer"] = o->layer();
      j["tag"] = o->tag();
      // From here on a key appears only if the object has that component, so its absence is
      // informative too.
      if (auto* g = o->getComponent<DrawGroup>()) j["drawOrder"] = g->drawOrder;
      if (auto* cam = o->getComponent<Camera>()) {
        j["zoom"] = cam->zoom();
        j["maxZoom"] = cam->maxZoom;
        const Vec3 low = rt_.screenToWorld({0, 0}), high = rt_.screenToWorld(rt_.screenSize());
        j["view"] = json::array({low.x, low.y, high.x, high.y});
      }
      if (auto* p = o->getComponent<boards::PuzzlePiece>()) {
        j["InRightPosition"] = p->InRightPosition;
        j["Selected"] = p->Selected;
        j["home"] = vec(p->homePosition());
      }
      if (auto* t = o->getComponent<Text>()) j["text"] = t->text;
      if (auto* b = o->getComponent<Button>()) j["interactable"] = b->interactable;
      if (auto* img = o->getComponent<Image>()) {
        j["color"] = json::array({img->color.r, img->color.g, img->color.b, img->color.a});
        if (img->sprite) j["sprite"] = img->sprite->name();
      }
      if (auto* v = o->getComponent<VideoPlayer>()) {
        j["videoClip"] = v->clip ? json(v->clip->name()) : json(nullptr);
        j["videoPlaying"] = v->isPlaying();
      }
      json comps = json::array();
      for (const auto& comp : o->components()) comps.push_back(comp->className());
      j["components"] = comps;
    }
  } else if (c.what == "counter") {
    j["class"] = c.path;
    if (auto id = boardByMonitorClass(c.path)) {
      j["value"] = boards::remainingPieces(rt_, *id);
    } else {
      j["error"] = "no completion monitor class \"" + c.path + "\"";
    }
  } else if (c.what == "audio") {
    json events = json::array();
    if (auto* rec = rt_.audio().recording()) {
      for (const auto& e : rec->events()) {
        // Indexed by the event kind's number, so the order must follow the enum, and a new kind
        // needs a name here.
        static const char* kinds[] = {"play", "stop", "pause", "resume"};
        events.push_back({{"kind", kinds[static_cast<int>(e.kind)]},
                          {"time", e.time},
                          {"clip", e.clip},
                          {"loop", e.loop}});
      }
    }
    j["paused"] = rt_.audio().paused();
    j["events"] = events;
  } else if (c.what == "speech") {
    json said = json::array();
    for (const Speech::Said& s : rt_.speech().said())
      said.push_back({{"text", s.text}, {"brief", s.brief}});
    j["said"] = said;
  } else if (c.what == "links") {
    auto* recorded = dynamic_cast<RecordingAppServices*>(&rt_.appServices());
    // An empty list can mean that no link was opened or that these services do not record them.
    j["opened"] = recorded ? recorded->openedUrls() : std::vector<std::string>{};
  } else if (c.what == "log") {
    j["lines"] = rt_.log().infoTexts();
  } else if (c.what == "scene") {
    j["name"] = rt_.activeSceneName();
    j["buildIndex"] = rt_.activeSceneBuildIndex();
  } else if (c.what == "setting") {
    j["key"] = c.path;
    j["present"] = rt_.settings().hasKey(c.path);
    if (rt_.settings().hasKey(c.path)) j["value"] = rt_.settings().getInt(c.path, 0);
  } else if (c.what == "ui") {
    j["minButtonSize"] = c.path;
    // Stays 0 when the text is not a number: the error is noted and the layout is still checked.
    // stof stops at the first character that does not fit, so "44px" reads as 44.
    float least = 0;
    try {
      least = std::stof(c.path);
    } catch (const std::exception&) {
      j["error"] = "not a number of pixels: \"" + c.path + "\"";
    }
    const UiLayoutReport report = checkUiLayout(rt_, least);
    j["screen"] = {rt_.screenSize().x, rt_.screenSize().y};
    j["elements"] = report.items.size();
    // A finished board's panels beside its map, and its names inside their pieces.
    std::vector<std::string> problems = report.problems;
    for (std::string& p : boards::finishedMapProblems(rt_)) problems.push_back(std::move(p));
    j["problems"] = problems;
  }
  print(j.dump());
}

}  // namespace pa::driver
