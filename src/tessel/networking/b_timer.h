#pragma once

#include <cstdint>
#include <functional>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/task.h"
#include "platform/post_to_main_thread.h"

namespace Tessel::Networking {

// The package's dispatcher, a component on a kept object named "BTimer": a one-second
// game-time tick that expires request time-outs, a locked list of actions to run on the
// main thread, and a few timed helpers.
class BTimer : public engine::Behaviour {
 public:
  using DoneHandler = std::function<void(bool isSuccessful)>;

  // The registered dispatcher; made (on a new kept object) when there is none.
  static BTimer& Instance();

  static int64_t CurrentTick();
  static void SetCurrentTick(int64_t tick);
  // Raised on the main thread with the new tick value.
  static engine::Event<int64_t>& OnTick();
  static engine::Event<>& ApplicationQuit();

  // One step of the ticker: adds 1 to CurrentTick and raises OnTick. A subscriber's
  // failure goes to the package log and the ticker goes on.
  static void Tick();

  // Callable from any thread; the action runs on the main thread in the next pass.
  static void ExecuteOnMainThread(std::function<void()> action);
  // ExecuteOnMainThread as the post function the platform services take; the actions run
  // once the dispatcher exists (Instance).
  static platform::PostToMainThread MainThreadPost();
  // Runs the queued actions in order. The lock is not held while they run, so an action
  // may queue another (it runs in the next pass); an action that fails ends this pass
  // and the actions before it do not run again.
  static void RunMainThreadActions();

  // Calls the action after `time` seconds of game time.
  static void AfterSeconds(float time, std::function<void()> action);
  // Each frame until the condition lets go or the time runs out; the callback gets true
  // when the condition ended the wait. A time-out of 0 or less calls back false at once.
  static void WaitUntil(std::function<bool()> condition, DoneHandler doneCallback, float timeoutSeconds);
  static void WaitWhile(std::function<bool()> condition, DoneHandler doneCallback, float timeoutSeconds);

  // Starts a task on the dispatcher.
  static engine::TaskHandle Run(engine::Task task);

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

}  // namespace Tessel::Networking
