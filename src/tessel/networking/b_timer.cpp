#include "tessel/networking/b_timer.h"

#include <deque>
#include <exception>

#include "tessel/logging/logs.h"

namespace Tessel::Networking {

namespace {

int64_t currentTick = 0;

std::mutex& MainThreadLock() {
  static std::mutex lock;
  return lock;
}

std::deque<std::function<void()>>& MainThreadActions() {
  static std::deque<std::function<void()>> actions;
  return actions;
}

}  // namespace

int64_t BTimer::CurrentTick() { return currentTick; }
void BTimer::SetCurrentTick(int64_t tick) { currentTick = tick; }

engine::Event<int64_t>& BTimer::OnTick() {
  static engine::Event<int64_t> event;
  return event;
}

void BTimer::Tick() {
  ++currentTick;
  try {
    OnTick().Invoke(currentTick);
  } catch (const std::exception& e) {
    Tessel::Logs::Error(e);
  }
}

void BTimer::ExecuteOnMainThread(std::function<void()> action) {
  std::lock_guard<std::mutex> guard(MainThreadLock());
  MainThreadActions().push_back(std::move(action));
}

void BTimer::RunMainThreadActions() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> guard(MainThreadLock());
    if (MainThreadActions().empty()) return;
    batch.swap(MainThreadActions());
  }
  while (!batch.empty()) {
    std::function<void()> action = std::move(batch.front());
    batch.pop_front();
    try {
      action();
    } catch (...) {
      // The rest of this batch goes back in front of anything queued meanwhile.
      std::lock_guard<std::mutex> guard(MainThreadLock());
      auto& actions = MainThreadActions();
      actions.insert(actions.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
      throw;
    }
  }
}

}  // namespace Tessel::Networking
