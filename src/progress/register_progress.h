// Registers the progression and navigation classes: the scene-changing buttons, the level
// progress components, the level-select carousel and the scenery.
#pragma once

namespace pa {
class Registry;
}

namespace pa::progress {
void registerProgress(Registry& registry);
}
