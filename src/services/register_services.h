// Registers the outward-facing classes: sound, advertising, the connectivity notice, the store
// links and the on-demand asset.
#pragma once

namespace pa {
class Registry;
}

namespace pa::services {
void registerServices(Registry& registry);
}
