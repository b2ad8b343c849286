/*
 * Settles which music keeper stays, through one reference held in the runtime's class state.
 */
#include "services/bg_sound_script.h"

#include "platform/runtime/runtime.h"

namespace pa::services {

BGSoundScript* BGSoundScript::Instance(Runtime& runtime) {
  return runtime.world().resolve(runtime.classState<ClassState>().instance);
}

void BGSoundScript::onCreate() {
  Ref<BGSoundScript>& instance = runtime().classState<ClassState>().instance;
  // The second test spares the instance already kept, which would otherwise destroy its own
  // object.
  if (runtime().world().resolve(instance) && instance != refAs<BGSoundScript>()) {
    runtime().world().destroy(objectRef());
    return;
  }
  instance = refAs<BGSoundScript>();
  runtime().world().keepAcrossLoads(objectRef());
}

}  // namespace pa::services
