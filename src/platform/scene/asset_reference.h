// Asset references: templates that a scene names but does not load, brought in on demand.
//
// An asset reference is the key of a template file in the content folder. Instantiating it is
// asynchronous: the request is queued, and at the start of a later frame (right after any scene
// load) the runtime loads the template and builds the copy on the main thread. A copy without
// a parent, or with instantiateInWorldSpace false, takes the position and rotation stored in
// the template, relative to its parent or to the world. A missing or malformed file is logged
// with the file named, and the operation ends failed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object_ref.h"

namespace pa {

class SceneContext;

// The key of a template file, relative to the content folder ("templates/globe.json").
using AssetReference = std::string;

enum class AsyncStatus { Pending, Succeeded, Failed };

// A look at a running instantiation; dropping it changes nothing.
class InstantiationHandle {
 public:
  struct State {
    AsyncStatus status = AsyncStatus::Pending;
    ObjectRef result;   // the copy's root, once it succeeded
    std::string error;  // why it failed
  };

  InstantiationHandle() = default;
  explicit InstantiationHandle(std::shared_ptr<const State> state) : state_(std::move(state)) {}
  bool valid() const { return state_ != nullptr; }
  AsyncStatus status() const { return state_ ? state_->status : AsyncStatus::Failed; }
  bool isDone() const { return status() != AsyncStatus::Pending; }
  ObjectRef result() const { return state_ ? state_->result : ObjectRef{}; }
  const std::string& error() const;

 private:
  std::shared_ptr<const State> state_;
};

class AssetReferenceLoader {
 public:
  // Queues the copy of `key`'s template, under `parent` (none: at the root).
  InstantiationHandle instantiateAsync(const AssetReference& key, ObjectRef parent,
                                       bool instantiateInWorldSpace);
  // Builds every queued copy; called by the runtime once a frame, at one fixed point.
  void completePending(SceneContext& context);
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Request {
    AssetReference key;
    ObjectRef parent;
    bool inWorldSpace = false;
    std::shared_ptr<InstantiationHandle::State> state;
  };
  std::vector<Request> pending_;
};

}  // namespace pa
