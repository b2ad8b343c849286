#include "services/example.h"

#include "platform/runtime/runtime.h"

namespace pa::services {

void Example::onStart() {
  // No parent, not in world space: the copy takes the template's own position and rotation.
  runtime().assetReferences().instantiateAsync(assetReference, ObjectRef{}, false);
}

}  // namespace pa::services
