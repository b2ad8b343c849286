#include "platform/ui_style.h"

#include "platform/confetti.h"
#include "platform/registry.h"

namespace pa {

// Registers the two style components field by field and ends with the confetti's registration on
// the same registry, so one call makes all three components known to it.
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
