/*
 * Drives coroutines and delayed method calls on behalf of scene components. A started routine runs
 * at once up to its first suspension, and from then on step() resumes it when both its wake frame
 * and its wake time have come. Each entry owns its coroutine handle, and an entry with an empty
 * handle is finished and waits to be erased. Delayed calls sit in a separate list that step()
 * works through after the routines.
 */
#include "platform/scene/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace pa {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

std::size_t RoutineScheduler::routineCount() const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.handle && !e.cancelled; });
}

// Takes the handle over from the routine, so from here on the entry must destroy it. An empty
// routine is ignored.
void RoutineScheduler::start(Component& owner, Routine routine, float now, std::uint64_t frame) {
  Routine::Handle h = routine.release();
  if (!h) return;
  entries_.push_back({owner.objectRef(), owner.slot(), h, 0, 0, false, false, false});
  resumeAt(entries_.size() - 1, now, frame);
}

void RoutineScheduler::resumeAt(std::size_t index, float now, std::uint64_t frame) {
  // By index and on a copy: a step may start further routines and grow the list.
  entries_[index].running = true;
  Entry copy = entries_[index];
  const bool keep = resume(copy, now, frame);
  // Looked up again after the step, because a routine started inside it may have reallocated the
  // list.
  Entry& e = entries_[index];
  e.running = false;
  e.wakeAt = copy.wakeAt;
  e.wakeFrame = copy.wakeFrame;
  e.watching = copy.watching;
  if (!keep || e.cancelled) {
    e.handle.destroy();
    e.handle = {};
  }
}

bool RoutineScheduler::resume(Entry& e, float now, std::uint64_t frame) {
  // Cleared so that the previous wait cannot carry over into this step.
  e.handle.promise().wait = {};
  e.handle.resume();
  auto& p = e.handle.promise();
  if (p.error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    const GameObject* o = world_.resolve(e.owner);
    log_.error("routine on \"" + (o ? o->path() : std::string("?")) + "\" stopped: " + what);
    return false;
  }
  if (e.handle.done()) return false;
  // Every wait lasts at least until the next frame.
  e.wakeFrame = frame + 1;
  // With now 10 in frame 100, a wait of 0.5 seconds gives wakeAt 10.5 and wakeFrame 101; a wait of
  // 0 seconds still skips the rest of frame 100.
  e.wakeAt = p.wait.kind == RoutineWait::Kind::Seconds ? now + p.wait.seconds : now;
  e.watching = p.wait.kind == RoutineWait::Kind::Watching;
  return true;
}

std::optional<float> RoutineScheduler::nextDue(float now) const {
  std::optional<float> due;
  auto take = [&](float at) { due = due ? std::min(*due, at) : at; };
  for (const Entry& e : entries_)
    if (e.handle && !e.cancelled && !e.watching) take(std::max(e.wakeAt, now));
  for (const Call& c : calls_) take(std::max(c.due, now));
  return due;
}

std::size_t RoutineScheduler::step(float now, std::uint64_t frame) {
  std::size_t steps = 0;
  // The size is read on each pass because a step may append entries; those already ran their first
  // step and have a later wakeFrame, so they are skipped here.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].handle || entries_[i].cancelled) continue;
    if (frame < entries_[i].wakeFrame || now < entries_[i].wakeAt) continue;
    const bool watched = entries_[i].watching;
    resumeAt(i, now, frame);
    if (!watched || !entries_[i].handle || !entries_[i].watching) ++steps;
  }
  dropFinished();

  // Delayed calls in due order; a call may schedule further calls, which wait for a later step.
  std::vector<Call> due;
  // Due calls leave the list before any of them runs, since a called method may add to calls_ or
  // destroy an owner.
  std::erase_if(calls_, [&](const Call& c) {
    if (c.due > now) return false;
    due.push_back(c);
    return true;
  });
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (const Call& c : due) {
    // Resolved for each call, because an earlier call in this batch may have destroyed the owner.
    GameObject* o = world_.resolve(c.owner);
    if (!o || c.slot >= o->components().size()) continue;
    c.method->call(*o->components()[c.slot], 0);
  }
  return steps + due.size();
}

// Keeps only a pointer to the method, which must stay valid until the call has run.
void RoutineScheduler::invokeLater(Component& owner, const MethodInfo& method, float due) {
  calls_.push_back({owner.objectRef(), owner.slot(), &method, due, nextCallOrder_++});
}

// Empties entries without erasing them, because this can run inside the index loop of step();
// dropFinished() removes them after that loop.
void RoutineScheduler::objectDestroyed(ObjectRef object) {
  for (auto& e : entries_) {
    if (e.owner != object || !e.handle) continue;
    if (e.running) {
      e.cancelled = true;  // it is on the stack; destroyed once it suspends
    } else {
      e.handle.destroy();
      e.handle = {};
    }
  }
  std::erase_if(calls_, [&](const Call& c) { return c.owner == object; });
}

void RoutineScheduler::dropFinished() {
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace pa
