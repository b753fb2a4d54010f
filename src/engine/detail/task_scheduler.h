/*
 * Holds what a coroutine task needs between frames, and the static functions that start, resume
 * and stop tasks for their owning behaviours.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"

namespace engine::detail {

struct TaskState {
  enum class Wait { NextFrame, GameTime, RealTime, Until };

  std::uint64_t id = 0;
  Ref<Behaviour> owner;
  Task::Handle root;
  std::coroutine_handle<> leaf;  // the innermost awaiting coroutine
  Wait wait = Wait::NextFrame;
  // Deadline in seconds on the game clock or the real-time clock, as `wait` selects; the other two
  // waits do not read it.
  double until = 0;
  std::function<bool()> predicate;
  int suspendedFrame = 0;
  // True while RunStep resumes the task; a stop arriving then just sets stopRequested.
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

// Every running task of the world, resumed once a frame in start order.
class TaskScheduler {
 public:
  static TaskHandle Start(Behaviour& owner, Task task);
  static void Stop(const TaskHandle& handle, const Behaviour& owner);
  static void StopAll(const Behaviour& owner);
  static void ResumeAll();
  static void Clear();
  static std::size_t Count();

 private:
  static void RunStep(TaskState& state);
  static void End(TaskState& state);
  static bool Ready(TaskState& state);
};

}  // namespace engine::detail
