#include "progress/register_progress.h"

#include "platform/registry.h"

namespace pa::progress {

void registerProgress(Registry&) {}

}  // namespace pa::progress
