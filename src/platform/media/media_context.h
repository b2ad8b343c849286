// What the media components ask of whoever runs the scene: the sound system. The runtime
// implements it beside its SceneContext.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_context.h"

namespace pa {

class AudioSystem;

class MediaContext {
 public:
  virtual AudioSystem& audio() = 0;

 protected:
  ~MediaContext() = default;
};

// The media services of the context that runs `component`.
inline MediaContext& mediaContext(const Component& component) {
  return dynamic_cast<MediaContext&>(component.context());
}

}  // namespace pa
