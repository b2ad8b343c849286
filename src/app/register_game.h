// The game's registry: every component class that scene files may name.
#pragma once

namespace pa {
class Registry;
// Registers the runtime's own components and every subsystem's classes.
void registerGame(Registry& registry);
}  // namespace pa
