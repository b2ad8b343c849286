#include "platform/ui/ui_style.h"

#include "platform/scene/registry.h"
#include "platform/ui/confetti.h"

namespace pa {

// Binds the style components' fields to their registered names, then hands the same registry to
// the confetti's own registration, so a caller needs only this one call to set up all three.
void registerUiStyles(Registry& registry) {
  registry.add<PanelStyle>("PanelStyle")
      .field("cornerRadius", &PanelStyle::cornerRadius)
      .field("shadowColor", &PanelStyle::shadowColor)
      .field("shadowOffset", &PanelStyle::shadowOffset)
      .field("shadowBlur", &PanelStyle::shadowBlur);
  registry.add<TextOutline>("TextOutline")
      .field("color", &TextOutline::color)
      .field("width", &TextOutline::width)
      .field("offset", &TextOutline::offset);
  registerConfetti(registry);
}

}  // namespace pa
