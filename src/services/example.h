// The on-demand asset: when it starts, starts bringing in the template that its asset
// reference names, at the root of the scene with the position and rotation stored in it.
//
// Nothing waits for the copy: it appears at the start of a later frame, and a failure is only
// logged by the runtime.
#pragma once

#include "platform/scene/asset_reference.h"
#include "platform/scene/component.h"

namespace pa::services {

class Example : public Component {
 public:
  AssetReference assetReference;  // a template file, relative to the content folder

  void onStart() override;
};

}  // namespace pa::services
