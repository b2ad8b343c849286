#include "platform/ui/vertical_layout.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_context.h"

namespace pa {

// Recomputes the list from the top each frame, so a child that is added, hidden or resized shifts
// those below it; skipped children leave no gap.
void VerticalLayout::onFrame() {
  World& world = context().world();
  float top = padding;
  for (ObjectRef childRef : object().children()) {
    GameObject* child = world.resolve(childRef);
    if (!child || !child->activeSelf()) continue;
    auto* first = child->getComponent<UiElement>();
    if (!first) continue;
    // The first element's height stands for the whole child.
    const float height = first->size.y;
    // Every element of the child (its image, its button) moves together.
    for (const auto& c : child->components()) {
      auto* e = dynamic_cast<UiElement*>(c.get());
      if (!e) continue;
      e->anchor = {0.5f, 1.0f};
      // With padding and spacing 10, children 40 and 60 high get offsets -30 and -90.
      e->offset = {0, -(top + height * 0.5f)};
    }
    top += height + spacing;
  }
}

void registerVerticalLayout(Registry& registry) {
  registry.add<VerticalLayout>("VerticalLayout")
      .field("padding", &VerticalLayout::padding)
      .field("spacing", &VerticalLayout::spacing);
}

}  // namespace pa
