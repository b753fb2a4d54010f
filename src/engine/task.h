#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct TaskState;
class TaskScheduler;
}  // namespace detail

// What a task can wait for. Waits are checked once a frame, after Update, and last at
// least until the next frame, except a WaitUntil whose condition already holds.
struct NextFrame {};
// Game time (scaled by Time::timeScale).
struct WaitSeconds {
  double seconds;
};
// Real time, not affected by the time scale.
struct WaitSecondsRealtime {
  double seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};

// A cooperative task: a C++20 coroutine returning Task, started on a behaviour with
// Behaviour::StartTask (the first step runs inside that call) and resumed once a frame.
// Inside a task, `co_await` one of the waits above, or another Task: that one runs at
// once as part of this task, and its exception comes out of the co_await.
// Write tasks as member functions or free functions; a lambda coroutine with captures
// dies with the lambda object.
class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept;
  ~Task();

  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  friend class detail::TaskScheduler;
  explicit Task(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

struct Task::promise_type {
  detail::TaskState* state = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;

  Task get_return_object() { return Task(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    return Final{};
  }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }

  struct WaitAwaiter {
    int kind;
    double seconds;
    std::function<bool()> predicate;
    bool await_ready() const;
    void await_suspend(Handle h);
    void await_resume() const noexcept {}
  };
  struct TaskAwaiter {
    Task task;
    bool await_ready() const noexcept { return !task.handle_; }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume();
  };

  WaitAwaiter await_transform(NextFrame);
  WaitAwaiter await_transform(WaitSeconds wait);
  WaitAwaiter await_transform(WaitSecondsRealtime wait);
  WaitAwaiter await_transform(WaitUntil wait);
  TaskAwaiter await_transform(Task&& task) { return TaskAwaiter{std::move(task)}; }
};

// Names a started task. Empty when the task could not start.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit operator bool() const { return id_ != 0; }
  // Still waiting to be resumed (not finished, failed or stopped).
  bool Running() const;
  std::uint64_t id() const { return id_; }
  bool operator==(const TaskHandle& other) const { return id_ == other.id_; }

 private:
  friend class detail::TaskScheduler;
  TaskHandle(std::uint64_t id, std::weak_ptr<detail::TaskState> state) : id_(id), state_(std::move(state)) {}

  std::uint64_t id_ = 0;
  std::weak_ptr<detail::TaskState> state_;
};

}  // namespace engine
