// Which of the world's triangles to keep as a picture of their own from one frame to the next.
//
// The world is drawn in draw order. When a frame's first triangles are the ones the last frame
// began with (everything below the dragged piece, while it is dragged), the pixels they leave
// can be kept and laid down again the next frame in one copy, and only the triangles after
// them drawn: the same picture for a fraction of the GL's work per triangle.
//
// Plain data, free of any graphics API, so that the desktop and web backends share it.
#pragma once

#include <cstddef>

#include "platform/render/mesh_builder.h"

namespace pa {

// How many triangles, from the first in draw order, two meshes have alike: the same
// vertices, through the same texture.
std::size_t commonTriangles(const MeshBuilder& a, const MeshBuilder& b);

struct LayerPlan {
  bool reuse = false;         // lay the kept picture down, then draw from its end on
  std::size_t captureAt = 0;  // keep the picture after this many triangles; 0: keep none
};

// `held`: triangles in the kept picture (0: none); `stillAlike`: triangles this frame has alike
// with the frame the picture was kept from; `stable`: triangles it has alike with the last
// frame drawn; `worth`: the fewest triangles worth keeping a picture of. The kept picture is
// laid down while all its triangles are still alike; a new one is kept where at least `worth`
// triangles more than it holds stayed alike since the last frame.
LayerPlan planLayer(std::size_t held, std::size_t stillAlike, std::size_t stable,
                    std::size_t worth);

}  // namespace pa
