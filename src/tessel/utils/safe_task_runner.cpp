/*
 * Runs a task on a shared runner object and hands its outcome to a callback. WaitAndCatchException
 * picks the runner and starts WaitTask on it, which starts the given task through a SafeTask
 * wrapper and waits for that to stop running. The two runners are static and made on demand.
 */
#include "tessel/utils/safe_task_runner.h"

#include "engine/game_object.h"
#include "engine/objects.h"
#include "tessel/utils/component_ext.h"

namespace Tessel::Utils {

void SafeTaskRunner::WaitAndCatchException(engine::Task task, InvokeCallbackHandler callback,
                                           bool usePermanentRunner) {
  SafeTaskRunner& runner = usePermanentRunner ? PermanentRunner() : Runner();
  runner.StartTask(WaitTask(std::move(task), std::move(callback), engine::Ref<SafeTaskRunner>(&runner)));
}

SafeTaskRunner& SafeTaskRunner::Runner() {
  // The reference tests false once its object is destroyed, so a lost runner is replaced here.
  if (!runner_) runner_ = &engine::GameObject::Create("Task runner").AddComponent<SafeTaskRunner>();
  return *runner_;
}

SafeTaskRunner& SafeTaskRunner::PermanentRunner() {
  if (!permanentRunner_) {
    engine::GameObject& holder = engine::GameObject::Create("Permanent Task runner");
    engine::KeepAcrossScenes(holder);
    permanentRunner_ = &holder.AddComponent<SafeTaskRunner>();
  }
  return *permanentRunner_;
}

engine::Task SafeTaskRunner::WaitTask(engine::Task task, InvokeCallbackHandler callback,
                                      engine::Ref<SafeTaskRunner> runner) {
  auto safe = ComponentExt::StartSafeTask(*runner, std::move(task));
  // A named wait: a temporary one inside the co_await expression is destroyed twice by GCC 12.
  engine::WaitUntil ended{[safe] { return !safe->TaskHandle.Running(); }};
  co_await std::move(ended);
  // Without a callback the captured exception goes unreported.
  if (callback) callback(safe->Exception());
}

}  // namespace Tessel::Utils
