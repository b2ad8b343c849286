// The registration of every component the runtime's parts provide to scenes: the camera and
// draw groups, colliders and bodies, sound, video, renderers and the interface toolkit. It
// sits above the parts, which each know only their own components.
#pragma once

namespace pa {

class Registry;

void registerBuiltinComponents(Registry& registry);

}  // namespace pa
