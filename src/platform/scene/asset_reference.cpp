/*
 * Queues requests for copies of templates and carries them out later in one batch.
 * instantiateAsync stores a request and returns a handle, and both share one State;
 * completePending loads the template, builds the copy and writes the outcome into that State,
 * where the handle reads it. A request whose template or parent cannot be used is marked failed,
 * and the batch goes on.
 */
#include "platform/scene/asset_reference.h"

#include "platform/core/log.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/world.h"

namespace pa {

const std::string& InstantiationHandle::error() const {
  static const std::string none;
  return state_ ? state_->error : none;
}

InstantiationHandle AssetReferenceLoader::instantiateAsync(const AssetReference& key,
                                                           ObjectRef parent,
                                                           bool instantiateInWorldSpace) {
  auto state = std::make_shared<InstantiationHandle::State>();
  pending_.push_back({key, parent, instantiateInWorldSpace, state});
  return InstantiationHandle(state);
}

void AssetReferenceLoader::completePending(SceneContext& context) {
  // Building a copy may queue more requests; those wait for the next frame.
  std::vector<Request> due;
  due.swap(pending_);
  for (Request& r : due) {
    auto fail = [&](std::string why) {
      r.state->status = AsyncStatus::Failed;
      r.state->error = why;
      context.log().error(std::move(why));
    };
    if (r.key.empty()) {
      fail("cannot instantiate an asset reference: no template file is set");
      continue;
    }
    TemplateRef t;
    try {
      t = context.content().loadTemplate(r.key);
    } catch (const std::exception& e) {
      fail("cannot instantiate asset reference \"" + r.key + "\": " + e.what());
      continue;
    }
    // Kept apart from the resolved pointer: a request without a parent is built at the root, while
    // one whose parent has gone since it was queued must fail.
    const bool wantsParent = static_cast<bool>(r.parent);
    GameObject* parent = context.world().resolve(r.parent);
    if (wantsParent && !parent) {
      fail("cannot instantiate asset reference \"" + r.key + "\": its parent has been destroyed");
      continue;
    }
    ObjectRef made;
    if (!parent) {
      made = context.instantiate(t, ObjectRef{});
    } else if (!r.inWorldSpace) {
      // A stored position of (3, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) ends up
      // at x = 13 in the world; the branch below builds the copy at x = 3 instead.
      made = context.instantiate(t, r.parent);
    } else {
      // The stored values are world values: place the copy there, then hang it under the parent.
      made = context.instantiate(t, t->position(), t->rotation());
      // The copy's own components may have destroyed it while they were created.
      if (GameObject* o = context.world().resolve(made)) context.world().setParent(*o, r.parent);
    }
    r.state->result = made;
    r.state->status = made ? AsyncStatus::Succeeded : AsyncStatus::Failed;
  }
}

}  // namespace pa
