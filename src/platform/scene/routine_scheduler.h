// Steps resumable routines and delayed calls of a component's method by name.
//
// Both belong to the component that started them and end when its object is destroyed. The
// runtime steps them once per frame, after the components' per-frame entry points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/core/routine.h"

namespace pa {

class Component;
class Log;
class World;
struct MethodInfo;

class RoutineScheduler {
 public:
  RoutineScheduler(World& world, Log& log) : world_(world), log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step now, at game time `now` in frame `frame`.
  void start(Component& owner, Routine routine, float now, std::uint64_t frame);
  void invokeLater(Component& owner, const MethodInfo& method, float due);
  // Resumes every routine whose wait is over and calls every delayed call that is due; returns
  // how many it resumed or called, leaving out watching routines that only watched again.
  std::size_t step(float now, std::uint64_t frame);
  // Ends what the object's components started (called as the object is destroyed).
  void objectDestroyed(ObjectRef object);

  std::size_t routineCount() const;
  std::size_t pendingCallCount() const { return calls_.size(); }
  // The earliest game time at which a routine or a delayed call is due; `now` for a routine that
  // waits for the next frame; none when nothing waits (watching routines wait for nothing).
  std::optional<float> nextDue(float now) const;

 private:
  struct Entry {
    ObjectRef owner;
    std::uint32_t slot = 0;
    Routine::Handle handle;
    float wakeAt = 0;
    std::uint64_t wakeFrame = 0;
    bool watching = false;  // its wait is nextFrameWatching()
    bool running = false;
    bool cancelled = false;
  };
  struct Call {
    ObjectRef owner;
    std::uint32_t slot = 0;
    const MethodInfo* method = nullptr;
    float due = 0;
    std::uint64_t order = 0;
  };
  // Resumes one routine; false when it is finished and must go.
  bool resume(Entry& e, float now, std::uint64_t frame);
  // Resumes entries_[index] and retires it when it ends or was cancelled while running.
  void resumeAt(std::size_t index, float now, std::uint64_t frame);
  void dropFinished();

  World& world_;
  Log& log_;
  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  std::uint64_t nextCallOrder_ = 0;
};

}  // namespace pa
