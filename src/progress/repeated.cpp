/*
 * Looks up the object's collider and body once at start, takes the step from one and sets the
 * other drifting; whichever is missing is skipped.
 */
#include "progress/repeated.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace pa::progress {

void Repeated::onStart() {
  World& world = runtime().world();
  if (auto* c = object().getComponent<BoxCollider2D>()) boxCollider = c->refAs<BoxCollider2D>();
  if (auto* b = object().getComponent<Rigidbody2D>()) rb = b->refAs<Rigidbody2D>();
  if (BoxCollider2D* c = world.resolve(boxCollider)) width = c->size.y;
  if (Rigidbody2D* b = world.resolve(rb)) b->velocity = {speed, 0};
}

void Repeated::Reposition() {
  const Vec3 p = object().position();
  // With a step of 4, a strip at x = -5 lands at -1; without a collider the step is 0 and x stays.
  object().setPosition({p.x + width, p.y, 0});
}

}  // namespace pa::progress
