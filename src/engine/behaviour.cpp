/*
 * Connects a component's enabled flag and tasks to the engine: flag changes go to the lifecycle,
 * tasks to the scheduler with this behaviour as owner.
 */
#include "engine/behaviour.h"

#include "engine/console.h"
#include "engine/detail/lifecycle.h"
#include "engine/detail/task_scheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the refresh, so that the lifecycle sees the new state.
  enabled_ = enabled;
  detail::Lifecycle::Refresh(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

TaskHandle Behaviour::StartTask(Task task) {
  // Only the object's activity counts; a disabled behaviour can still start tasks.
  if (!gameObject().activeInHierarchy()) {
    Console::Error("Task couldn't be started because the game object '" + name() + "' is inactive", name());
    return {};
  }
  return detail::TaskScheduler::Start(*this, std::move(task));
}

void Behaviour::StopTask(const TaskHandle& handle) { detail::TaskScheduler::Stop(handle, *this); }

void Behaviour::StopAllTasks() { detail::TaskScheduler::StopAll(*this); }

}  // namespace engine
