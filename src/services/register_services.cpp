#include "services/register_services.h"

#include "platform/registry.h"

namespace pa::services {

void registerServices(Registry&) {}

}  // namespace pa::services
