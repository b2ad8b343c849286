// The picture of the world's first triangles, kept in a texture so that the frames after it
// lay it down in one copy and draw only what comes after (see layer_plan.h).
//
// The picture is taken from the framebuffer itself, right after those triangles are drawn, so
// that it holds exactly the pixels they made there; laid down again, pixel for pixel, with
// blending off, the triangles drawn over it blend as they would have. A framebuffer with
// multisampling keeps no picture: its samples would be averaged in the copy. Needs a current
// GL context from construction to destruction.
#pragma once

#include <cstdint>

#include "platform/render/layer_plan.h"
#include "platform/render/scene_painter.h"
#include "platform/render/view_fit.h"

namespace pa {

class WorldLayer {
 public:
  WorldLayer();
  ~WorldLayer();
  WorldLayer(const WorldLayer&) = delete;
  WorldLayer& operator=(const WorldLayer&) = delete;

  // What to do with `frame`'s world, drawn through `fit` into the bound framebuffer of
  // `framebufferSize` pixels. Call once per frame drawn, before drawing.
  LayerPlan plan(const PaintedFrame& frame, const ViewFit& fit, Vec2 framebufferSize);
  // Covers the view with the kept picture (its triangles: held()), blending off. Leaves its
  // own program in use, the array buffer unbound and texture unit 0 bound to the picture.
  void layDown();
  // Keeps the view's pixels as the picture of `frame`'s first `triangles` triangles.
  void capture(const PaintedFrame& frame, std::size_t triangles);
  std::size_t held() const { return held_; }
  // Lets the picture go (the pixels of a texture in it may have been replaced).
  void forget() { held_ = 0; }

 private:
  struct Target {
    Ortho2D projection;
    Color background;
    ViewFit fit{};
    Vec2 size;
    int framebuffer = 0;
    bool operator==(const Target& o) const;
  };
  std::uint32_t program_ = 0, texture_ = 0, quad_ = 0;
  int width_ = 0, height_ = 0;
  unsigned format_ = 0;
  std::size_t held_ = 0;  // triangles in the picture; 0: none
  MeshBuilder heldFrom_;  // the world the picture was taken of
  Target heldFor_{};
  MeshBuilder last_;  // the world of the last frame drawn
  Target lastFor_{};
  bool hadLast_ = false;
  Target now_{};
  int multisampled_ = -1;  // the framebuffer found to be multisampled, which keeps no picture
};

}  // namespace pa
