/*
 * Connects coroutine tasks to the state they are resumed from. Awaiting a wait records the
 * suspended coroutine and its wake condition in a TaskState; awaiting another Task hands that same
 * state down and starts the inner task at once. However deep the nesting, one state thus describes
 * the whole chain.
 */
#include "engine/task.h"

#include "engine/detail/task_scheduler.h"
#include "engine/time.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Leaves the other task empty, so the coroutine frame is destroyed only once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

bool TaskHandle::Running() const {
  // A state that no longer exists counts as not running.
  auto state = state_.lock();
  return state && !state->finished;
}

bool Task::promise_type::WaitAwaiter::await_ready() const {
  // Only a condition that is absent or already true continues without suspending; a wait of 0
  // seconds still suspends.
  return kind == static_cast<int>(detail::TaskState::Wait::Until) && (!predicate || predicate());
}

void Task::promise_type::WaitAwaiter::await_suspend(Handle h) {
  detail::TaskState* state = h.promise().state;
  // The innermost coroutine is the one to resume, not the outermost task.
  state->leaf = h;
  state->suspendedFrame = Time::FrameCount();
  state->wait = static_cast<detail::TaskState::Wait>(kind);
  state->predicate = std::move(predicate);
  // Stored as a point in time, on the clock that matches the kind of wait.
  if (state->wait == detail::TaskState::Wait::GameTime) state->until = Time::timeAsDouble() + seconds;
  if (state->wait == detail::TaskState::Wait::RealTime)
    state->until = Time::realtimeSinceStartupAsDouble() + seconds;
}

Task::promise_type::WaitAwaiter Task::promise_type::await_transform(NextFrame) {
  return {static_cast<int>(detail::TaskState::Wait::NextFrame), 0, nullptr};
}
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(WaitSeconds wait) {
  return {static_cast<int>(detail::TaskState::Wait::GameTime), wait.seconds, nullptr};
}
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(WaitSecondsRealtime wait) {
  return {static_cast<int>(detail::TaskState::Wait::RealTime), wait.seconds, nullptr};
}
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(WaitUntil wait) {
  return {static_cast<int>(detail::TaskState::Wait::Until), 0, std::move(wait.predicate)};
}

std::coroutine_handle<> Task::promise_type::TaskAwaiter::await_suspend(Handle outer) noexcept {
  promise_type& inner = task.handle_.promise();
  inner.continuation = outer;
  inner.state = outer.promise().state;
  // Returning the handle transfers control straight to the inner coroutine, without growing the
  // stack for each nested task.
  return task.handle_;
}

void Task::promise_type::TaskAwaiter::await_resume() {
  // Passes an exception stored by the inner task on to the coroutine that awaited it.
  if (task.handle_ && task.handle_.promise().exception)
    std::rethrow_exception(task.handle_.promise().exception);
}

}  // namespace engine
