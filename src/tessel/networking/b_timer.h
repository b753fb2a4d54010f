#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/event.h"

namespace Tessel::Networking {

// The package's dispatcher: a one-second game-time tick that expires request time-outs,
// and a locked list of actions to run on the main thread.
class BTimer {
 public:
  using DoneHandler = std::function<void(bool isSuccessful)>;

  static int64_t CurrentTick();
  static void SetCurrentTick(int64_t tick);
  // Raised on the main thread with the new tick value.
  static engine::Event<int64_t>& OnTick();

  // One step of the ticker: adds 1 to CurrentTick and raises OnTick. A subscriber's
  // failure goes to the package log and the ticker goes on.
  static void Tick();

  // Callable from any thread; the action runs on the main thread in the next pass.
  static void ExecuteOnMainThread(std::function<void()> action);
  // Runs the queued actions in order. The lock is not held while they run, so an action
  // may queue another (it runs in the next pass); an action that fails ends this pass
  // without the ones before it running again.
  static void RunMainThreadActions();
};

}  // namespace Tessel::Networking
