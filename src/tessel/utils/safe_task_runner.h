#pragma once

#include <exception>
#include <functional>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"

namespace Tessel::Utils {

// Runs tasks for code that has no behaviour of its own, and reports how they ended.
class SafeTaskRunner : public engine::Behaviour {
 public:
  // Called with the task's exception, or null when it ended normally.
  using InvokeCallbackHandler = std::function<void(std::exception_ptr)>;

  static void WaitAndCatchException(engine::Task task, InvokeCallbackHandler callback,
                                    bool usePermanentRunner = false);

  // Made on first use (and again once destroyed) on a new object "Task runner"; the
  // permanent one, on "Permanent Task runner", is kept across scene loads.
  static SafeTaskRunner& Runner();
  static SafeTaskRunner& PermanentRunner();

  static engine::Task WaitTask(engine::Task task, InvokeCallbackHandler callback,
                               engine::Ref<SafeTaskRunner> runner);

 private:
  static inline engine::Ref<SafeTaskRunner> runner_;
  static inline engine::Ref<SafeTaskRunner> permanentRunner_;
};

}  // namespace Tessel::Utils
