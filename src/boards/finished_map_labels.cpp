/*
 * Writes the names of the placed pieces, and the capital with its dot, on the map once the
 * completion object is active. The first such frame creates the objects; from then on each frame
 * builds a key from the screen, the camera and the rectangles to avoid, and lays out again only
 * when it differs. A layout keeps one growing list of blocked rectangles, so whatever is placed
 * earlier has priority: first the objects to avoid, then the capital, then the piece names. Labels
 * without room are deactivated but kept for the next layout.
 */
#include "boards/finished_map_labels.h"

#include <algorithm>
#include <memory>

#include "boards/label_fit.h"
#include "boards/map_label_spot.h"
#include "boards/piece_land.h"
#include "boards/piece_name_label.h"
#include "boards/puzzle_piece.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_style.h"

namespace pa::boards {
namespace {

constexpr Color kInk{0.122f, 0.176f, 0.239f, 1};
constexpr Color kOutline{1, 1, 1, 0.92f};
constexpr float kOutlineWidth = 2.5f;  // screen pixels
constexpr float kCapitalGap = 4;       // between the dot and the capital's name

// Strict comparisons let two rectangles share an edge without meeting.
bool meets(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool onScreen(const ScreenRect& r, Vec2 screen) {
  return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= screen.x && r.max.y <= screen.y;
}

template <class T>
T& add(GameObject& o, const char* className) {
  return static_cast<T&>(o.world().addComponent(o, std::make_unique<T>(), className));
}

// Puts a UI element over a screen rectangle, in the interface's units.
void placeAt(UiElement& e, const ScreenRect& r) {
  // At scale 2, the rectangle (100,40)-(300,80) becomes offset (100,30) and size (100,20).
  const float k = e.uiScale();
  e.anchor = {0, 0};
  e.offset = (r.min + r.max) * (0.5f / k);
  e.size = (r.max - r.min) * (1.0f / k);
}

// Where a piece's name may be centred: its spot first, then points of a grid over the piece,
// nearest the spot first (screen pixels).
std::vector<Vec2> labelCentres(const Camera& camera, Vec2 screen, const PieceLand& land,
                               Vec2 spot) {
  constexpr int kGrid = 8;
  std::vector<Vec2> out;
  const Vec2 size = land.bounds.max - land.bounds.min;
  for (int y = 0; y < kGrid; ++y)
    for (int x = 0; x < kGrid; ++x) {
      // Samples the middle of each cell, so no point lies on the edge of the bounds: a piece 8
      // units wide is tried at 0.5, 1.5 and so on up to 7.5.
      const Vec2 p =
          land.bounds.min + Vec2{size.x * (x + 0.5f) / kGrid, size.y * (y + 0.5f) / kGrid};
      if (onLand(land, p)) out.push_back(p);
    }
  auto far = [&](Vec2 p) {
    return (p.x - spot.x) * (p.x - spot.x) + (p.y - spot.y) * (p.y - spot.y);
  };
  // Squared distances order the points just as well without a root, and the stable sort keeps grid
  // order among equals.
  std::stable_sort(out.begin(), out.end(), [&](Vec2 a, Vec2 b) { return far(a) < far(b); });
  // The spot goes in without the land test; the caller's check of the whole rectangle decides
  // whether it serves.
  out.insert(out.begin(), spot);
  for (Vec2& p : out) p = camera.worldToScreen({p.x, p.y, 0}, screen);
  return out;
}

}  // namespace

GameObject& FinishedMapLabels::makeText(const std::string& name, float outline) {
  World& world = runtime().world();
  GameObject& o = world.createObject(name, object().ref());
  auto& t = add<Text>(o, "Text");
  t.color = kInk;
  auto& ring = add<TextOutline>(o, "TextOutline");
  ring.color = kOutline;
  ring.width = outline;
  return o;
}

void FinishedMapLabels::onFrame() {
  Runtime& rt = runtime();
  World& world = rt.world();
  // This block runs once. The labelled pieces are those in their right position at that moment, so
  // a piece placed later gets no name.
  if (!shown_) {
    const GameObject* done = world.resolve(complete);
    if (!done || !done->activeInHierarchy()) return;
    shown_ = true;
    if (!capital.empty()) {
      GameObject& dot = world.createObject("Capital", object().ref());
      auto& image = add<Image>(dot, "Image");
      image.color = kInk;
      image.blocksPointer = false;
      add<PanelStyle>(dot, "PanelStyle").shadowColor = {0, 0, 0, 0};
      dot_ = dot.ref();
      GameObject& name = makeText("Capital name", kOutlineWidth);
      name.getComponent<Text>()->text = capital;
      capitalName_ = name.ref();
    }
    for (PuzzlePiece* p : activePieces(world))
      if (p->InRightPosition)
        labels_.push_back({makeText(p->object().name(), kOutlineWidth).ref(), p->object().ref()});
    world.createPending(object());
  }
  // Laid out again when the screen, the camera or what the labels keep clear of has moved.
  const Camera* camera = rt.mainCamera();
  // Objects to avoid add four numbers each while active, so showing or hiding one changes the key
  // as surely as moving it. A camera that appears later adds three, which sets off the layout
  // skipped without it.
  std::vector<float> key = {rt.screenSize().x, rt.screenSize().y};
  if (camera)
    key.insert(key.end(), {camera->object().position().x, camera->object().position().y,
                           camera->orthographicSize});
  for (const ScreenRect& r : clearOf()) key.insert(key.end(), {r.min.x, r.min.y, r.max.x, r.max.y});
  if (key == lastKey_) return;
  lastKey_ = std::move(key);
  layOut();
}

std::vector<ScreenRect> FinishedMapLabels::clearOf() const {
  std::vector<ScreenRect> out;
  for (ObjectRef r : keepClearOf)
    if (const GameObject* o = runtime().world().resolve(r); o && o->activeInHierarchy())
      if (auto* e = o->getComponent<UiElement>()) out.push_back(e->screenRect());
  return out;
}

void FinishedMapLabels::layOut() {
  Runtime& rt = runtime();
  World& world = rt.world();
  const Vec2 screen = rt.screenSize();
  const Camera* camera = rt.mainCamera();
  if (!camera) return;
  std::vector<ScreenRect> blocked = clearOf();

  // The capital first: its dot, and its name beside it wherever there is room.
  if (GameObject* dot = world.resolve(dot_)) {
    auto* image = dot->getComponent<Image>();
    const Vec2 at = rt.worldToScreen({capitalAt.x, capitalAt.y, 0});
    const Vec2 half{kCapitalDot * 0.5f, kCapitalDot * 0.5f};
    // The dot is placed without looking for room, since it marks an exact point on the map; the
    // names give way to it. Its size is in pixels and does not follow the camera's zoom.
    const ScreenRect spot{at - half, at + half};
    placeAt(*image, spot);
    // A radius of half the side turns the square into a disc.
    if (auto* style = dot->getComponent<PanelStyle>())
      style->cornerRadius = kCapitalDot * 0.5f / image->uiScale();
    blocked.push_back(spot);
    if (GameObject* name = world.resolve(capitalName_)) {
      auto* text = name->getComponent<Text>();
      const Vec2 size = labelSize({capital}, kCapitalNameSize);
      const float gap = kCapitalDot * 0.5f + kCapitalGap;
      // Tried in this order: towards larger x, smaller x, larger y, smaller y. With a dot of 10
      // pixels the gap is 5 + 4 = 9, so a name 60 wide is first centred 39 pixels along x from the
      // dot.
      const Vec2 centres[] = {{at.x + gap + size.x * 0.5f, at.y},
                              {at.x - gap - size.x * 0.5f, at.y},
                              {at.x, at.y + gap + size.y * 0.5f},
                              {at.x, at.y - gap - size.y * 0.5f}};
      bool placed = false;
      for (Vec2 c : centres) {
        const ScreenRect r{c - size * 0.5f, c + size * 0.5f};
        if (!onScreen(r, screen) ||
            std::any_of(blocked.begin(), blocked.end(), [&](auto& b) { return meets(r, b); }))
          continue;
        placeAt(*text, r);
        text->fontSize = kCapitalNameSize / text->uiScale();
        blocked.push_back(r);
        placed = true;
        break;
      }
      // With none of the four places free the name is hidden while the dot stays; the next layout
      // tries again.
      name->setActive(placed);
    }
  }

  // Then every piece's name inside its piece, clear of everything placed before it.
  for (const Label& l : labels_) {
    GameObject* label = world.resolve(l.label);
    GameObject* piece = world.resolve(l.piece);
    if (!label) continue;
    auto* text = label->getComponent<Text>();
    // Stays empty when the piece is gone or no candidate passes, and the label is then hidden
    // below.
    std::optional<LabelFit> fit;
    if (piece && text) {
      const PieceLand land = pieceLand(*piece);
      const auto* spot = piece->getComponent<MapLabelSpot>();
      // The spot is an offset from the piece's position in world units; a piece without one starts
      // from the middle of its bounds.
      const Vec2 at =
          spot ? piece->position().xy() + spot->at : (land.bounds.min + land.bounds.max) * 0.5f;
      const auto centres = labelCentres(*camera, screen, land, at);
      // A candidate rectangle must pass three tests: whole on the screen, clear of everything
      // blocked so far, and entirely on the piece's land. The last is made in world units, so the
      // corners are converted back through the same camera.
      fit = fitLabel(pieceTitle(*piece), centres, [&](const ScreenRect& r) {
        if (!onScreen(r, screen)) return false;
        for (const ScreenRect& b : blocked)
          if (meets(r, b)) return false;
        const Vec3 lo = camera->screenToWorld(r.min, screen);
        const Vec3 hi = camera->screenToWorld(r.max, screen);
        return liesInside(land, {{lo.x, lo.y}, {hi.x, hi.y}});
      });
    }
    if (fit) {
      // A fit exists only if the text component was found, so the pointer needs no second check
      // here.
      placeAt(*text, fit->rect);
      text->fontSize = fit->fontSize / text->uiScale();
      text->text = fit->text;
      blocked.push_back(fit->rect);
    }
    label->setActive(fit.has_value());
  }
}

}  // namespace pa::boards
