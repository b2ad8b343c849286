// Loose, held and placed pieces look different: a loose piece keeps its clear outline and lies
// on a soft shadow; a held piece is drawn lifted, a little larger over a larger shadow; a
// placed piece settles into the map, its dark outline traded for the map's own border line.
//
// Only the drawing changes (the shapes' lift and, once placed, their outline): where a piece
// is stays exactly where the game puts it. A placed piece's outline changes only while it still
// has its loose outline, so the snap's flash runs its course first.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/media/renderers.h"
#include "platform/scene/component.h"

namespace pa::boards {

class PieceLooks : public pa::Component {
 public:
  Color placedOutline{0.62f, 0.64f, 0.66f, 1};  // the map's border lines
  float placedOutlineWidth = 0.02f;             // world units
  ShapeLift loose{.scale = 1,
                  .shadow = {0.11f, 0.14f, 0.2f, 0.2f},
                  .shadowOffset = {0.04f, -0.06f},
                  .shadowSoftness = 0.04f};
  ShapeLift held{.scale = 1.06f,
                 .shadow = {0.11f, 0.14f, 0.2f, 0.24f},
                 .shadowOffset = {0.12f, -0.18f},
                 .shadowSoftness = 0.1f};

  void onFrame() override;

 private:
  struct Outline {
    Color color;
    float width;
  };
  // Each piece's outline as it was first seen, loose, by object reference.
  std::unordered_map<std::uint64_t, Outline> looseOutlines_;
};

}  // namespace pa::boards
