/*
 * Runs coroutine tasks for behaviours from one shared list. Start runs a task at once up to its
 * first suspension, and ResumeAll later resumes those whose wait is over. RunStep resumes the
 * coroutine and End destroys its frame, whether the task completed or was stopped. Finished tasks
 * stay in the list until ResumeAll erases them or Clear empties it.
 */
#include "engine/detail/task_scheduler.h"

#include <algorithm>

#include "engine/console.h"
#include "engine/exception.h"
#include "engine/time.h"

namespace engine::detail {
namespace {

std::vector<std::shared_ptr<TaskState>>& Tasks() {
  static std::vector<std::shared_ptr<TaskState>> tasks;
  return tasks;
}
std::uint64_t& LastId() {
  static std::uint64_t id = 0;
  return id;
}
// Small slack so that sums of frame durations meet their wait exactly.
constexpr double kEpsilon = 1e-9;

void LogFailure(const TaskState& state, std::exception_ptr failure) {
  try {
    // Rethrown because Exception::FromCurrent reads the exception in flight.
    std::rethrow_exception(failure);
  } catch (...) {
    const Behaviour* owner = state.owner.Get();
    Console::LogException(*Exception::FromCurrent(), owner != nullptr ? owner->name() : std::string());
  }
}

}  // namespace

TaskHandle TaskScheduler::Start(Behaviour& owner, Task task) {
  if (!task.Valid()) return {};
  auto state = std::make_shared<TaskState>();
  state->id = ++LastId();
  state->owner = Ref<Behaviour>(owner);
  state->root = task.Release();
  state->root.promise().state = state.get();
  state->leaf = state->root;
  Tasks().push_back(state);
  TaskHandle handle(state->id, state);
  // The first step runs here, so a short task may already be finished when the caller gets its
  // handle.
  RunStep(*state);
  return handle;
}

void TaskScheduler::RunStep(TaskState& state) {
  state.running = true;
  state.leaf.resume();
  state.running = false;
  if (state.stopRequested || state.root.done()) End(state);
}

void TaskScheduler::End(TaskState& state) {
  if (state.finished) return;
  // Marked before the frame is destroyed: destructors of the task's locals may call Stop or
  // StopAll, which then skip this task.
  state.finished = true;
  if (!state.root) return;
  // The exception lives in the promise, so it is taken out before destroy frees it; a task stopped
  // midway has none to report.
  std::exception_ptr failure = state.root.done() ? state.root.promise().exception : nullptr;
  // Destroying the root frame destroys the awaited inner tasks with it.
  std::exchange(state.root, {}).destroy();
  state.leaf = {};
  state.predicate = nullptr;
  if (failure) LogFailure(state, failure);
}

void TaskScheduler::Stop(const TaskHandle& handle, const Behaviour& owner) {
  auto state = handle.state_.lock();
  if (!state || state->finished || state->owner.Get() != &owner) return;
  state->stopRequested = true;
  // A coroutine must not be destroyed while it executes, so a task that stops itself is ended by
  // RunStep once it suspends.
  if (!state->running) End(*state);
}

void TaskScheduler::StopAll(const Behaviour& owner) {
  // By index: ending a task can start another, which is appended.
  auto& tasks = Tasks();
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const std::shared_ptr<TaskState> state = tasks[i];
    if (state->finished || state->owner.Get() != &owner) continue;
    state->stopRequested = true;
    if (!state->running) End(*state);
  }
}

bool TaskScheduler::Ready(TaskState& state) {
  // Even a wait that is already over lasts until a later frame: suspended in frame 10, the task
  // resumes in frame 11 at the earliest.
  if (Time::FrameCount() <= state.suspendedFrame) return false;
  switch (state.wait) {
    case TaskState::Wait::NextFrame:
      return true;
    case TaskState::Wait::GameTime:
      return Time::timeAsDouble() + kEpsilon >= state.until;
    case TaskState::Wait::RealTime:
      return Time::realtimeSinceStartupAsDouble() + kEpsilon >= state.until;
    case TaskState::Wait::Until:
      return !state.predicate || state.predicate();
  }
  return true;
}

void TaskScheduler::ResumeAll() {
  // Tasks started during this pass ran their first step already; a step may also clear the list.
  auto& tasks = Tasks();
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count && i < tasks.size(); ++i) {
    const std::shared_ptr<TaskState> state = tasks[i];
    if (state->finished || state->running) continue;
    const Behaviour* owner = state->owner.Get();
    // A task whose owner is gone or inactive in the hierarchy is ended, not paused, so
    // reactivating the object does not bring it back.
    if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
      End(*state);
      continue;
    }
    bool ready;
    try {
      ready = Ready(*state);
    } catch (...) {
      state->stopRequested = true;
      End(*state);
      LogFailure(*state, std::current_exception());
      continue;
    }
    if (ready) RunStep(*state);
  }
  // Erased after the loop, so that the indices used above stay valid.
  tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const auto& s) { return s->finished; }),
              tasks.end());
}

void TaskScheduler::Clear() {
  for (const auto& state : std::vector<std::shared_ptr<TaskState>>(Tasks())) {
    state->stopRequested = true;
    if (!state->running) End(*state);
  }
  Tasks().clear();
}

std::size_t TaskScheduler::Count() {
  return std::count_if(Tasks().begin(), Tasks().end(), [](const auto& s) { return !s->finished; });
}

}  // namespace engine::detail
