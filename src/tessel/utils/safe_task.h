#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/task.h"

namespace Tessel::Utils {

// A task wrapper that keeps the wrapped task's exception instead of letting it end the
// caller, and a typed result the wrapped task can hand back. Started through ComponentExt.
template <class T = std::string>
class SafeTask {
 public:
  // Given to the wrapped task: `co_await yield(value)` makes value the result and ends the
  // wrapped task right there (it is not resumed again).
  class Yield {
   public:
    explicit Yield(std::shared_ptr<SafeTask> task) : task_(std::move(task)) {}
    engine::Task operator()(T value) const { return Hand(task_, std::move(value)); }

   private:
    static engine::Task Hand(std::shared_ptr<SafeTask> task, T value) {
      task->returnVal_ = std::move(value);
      throw Yielded{};
      co_return;  // makes this a coroutine, run when awaited
    }

    std::shared_ptr<SafeTask> task_;
  };

  // The result (T's default when none was handed back); rethrows the captured exception.
  T Value() const {
    if (exception_) std::rethrow_exception(exception_);
    return returnVal_;
  }
  std::exception_ptr Exception() const { return exception_; }
  void SetException(std::exception_ptr exception) { exception_ = std::move(exception); }

  // The engine's handle of the wrapper task.
  engine::TaskHandle TaskHandle;

  // The wrapper: runs the inner task as part of itself and keeps what it throws.
  static engine::Task Run(std::shared_ptr<SafeTask> task, engine::Task inner) {
    try {
      co_await std::move(inner);
    } catch (const Yielded&) {
    } catch (...) {
      task->exception_ = std::current_exception();
    }
  }

 private:
  // Unwinds the inner task once it has handed back its result; not a std::exception, so
  // the inner task's own handlers of std::exception let it pass.
  struct Yielded {};

  T returnVal_{};
  std::exception_ptr exception_;
};

}  // namespace Tessel::Utils
