#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/task.h"
#include "tessel/utils/safe_task.h"

namespace Tessel::Utils {

class ComponentExt {
 public:
  // Starts `task` wrapped in a SafeTask on the component (its first step runs now).
  template <class T = std::string>
  static std::shared_ptr<SafeTask<T>> StartSafeTask(engine::Behaviour& component, engine::Task task) {
    auto safe = std::make_shared<SafeTask<T>>();
    safe->TaskHandle = component.StartTask(SafeTask<T>::Run(safe, std::move(task)));
    return safe;
  }

  // The same for work that hands back a result through the Yield it is given.
  template <class T>
  static std::shared_ptr<SafeTask<T>> StartSafeTask(
      engine::Behaviour& component, const std::function<engine::Task(typename SafeTask<T>::Yield)>& work) {
    auto safe = std::make_shared<SafeTask<T>>();
    safe->TaskHandle = component.StartTask(SafeTask<T>::Run(safe, work(typename SafeTask<T>::Yield(safe))));
    return safe;
  }

  // A task that runs `task` safely on the component, waits for it and then throws its
  // exception, if any, inside the waiting task.
  static engine::Task WaitOrException(engine::Behaviour& component, engine::Task task);
};

}  // namespace Tessel::Utils
