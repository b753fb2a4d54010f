/*
 * Keeps time and runs posted work for the networking code from one registered component. A ticker
 * task counts seconds and raises the tick event, while each Update drains the actions other
 * threads have queued. The tick count, the events and the queue are global, so they outlive a
 * single component; only the queue has a lock. Timed helpers start tasks on the registered
 * component, which is made on demand.
 */
#include "tessel/networking/b_timer.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ref.h"
#include "engine/time.h"
#include "tessel/logging/logs.h"

namespace Tessel::Networking {

namespace {

int64_t currentTick = 0;
engine::Ref<BTimer> instance;

// Never destroyed: a socket or worker thread may still post while the process exits.
std::mutex& MainThreadLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::deque<std::function<void()>>& MainThreadActions() {
  static auto* actions = new std::deque<std::function<void()>>;
  return *actions;
}

engine::Task Ticker() {
  BTimer::SetCurrentTick(0);
  for (;;) {
    co_await engine::WaitSeconds{1.0};
    BTimer::Tick();
  }
}

engine::Task AfterSecondsTask(float time, std::function<void()> action) {
  co_await engine::WaitSeconds{time};
  action();
}

engine::Task WaitTask(std::function<bool()> holdsBack, BTimer::DoneHandler done, float remaining) {
  // The time is tested before the condition, so once it has run out the condition is not asked
  // again and done gets false. With 1.0 s and frames of 0.4 s, remaining goes 1.0, 0.6, 0.2, -0.2
  // and the wait fails.
  while (remaining > 0 && holdsBack()) {
    remaining -= engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  done(remaining > 0);
}

}  // namespace

BTimer& BTimer::Instance() {
  if (BTimer* live = instance.Get()) return *live;
  auto& object = engine::GameObject::Create("BTimer");
  auto& timer = object.AddComponent<BTimer>();  // registers itself in Awake
  return timer;
}

void BTimer::Awake() {
  // A second component neither registers nor starts a ticker, so seconds are not counted twice.
  if (instance.Get() != nullptr && instance.Get() != this) return;
  instance = this;
  engine::KeepAcrossScenes(gameObject());
  StartTask(Ticker());
}

void BTimer::Update() { RunMainThreadActions(); }

void BTimer::OnApplicationQuit() { ApplicationQuit().Invoke(); }

void BTimer::OnDestroy() {
  // Only the registered component clears the reference; a duplicate going away leaves the live one
  // in place.
  if (instance.Get() == this) instance = nullptr;
}

int64_t BTimer::CurrentTick() { return currentTick; }
void BTimer::SetCurrentTick(int64_t tick) { currentTick = tick; }

engine::Event<int64_t>& BTimer::OnTick() {
  static engine::Event<int64_t> event;
  return event;
}

engine::Event<>& BTimer::ApplicationQuit() {
  static engine::Event<> event;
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

platform::PostToMainThread BTimer::MainThreadPost() {
  return [](std::function<void()> action) { ExecuteOnMainThread(std::move(action)); };
}

void BTimer::RunMainThreadActions() {
  // Runs every frame: nothing is made (a deque allocates) while there is nothing to run.
  std::unique_lock<std::mutex> guard(MainThreadLock());
  if (MainThreadActions().empty()) return;
  std::deque<std::function<void()>> batch;
  batch.swap(MainThreadActions());
  guard.unlock();
  while (!batch.empty()) {
    // Taken out before it runs, so a failing action is not queued again. If B of A, B, C throws
    // while D was queued meanwhile, the queue becomes C, D.
    std::function<void()> action = std::move(batch.front());
    batch.pop_front();
    try {
      action();
    } catch (...) {
      // The rest of this batch goes back in front of anything queued meanwhile.
      std::lock_guard<std::mutex> guard(MainThreadLock());
      auto& actions = MainThreadActions();
      actions.insert(actions.begin(), std::make_move_iterator(batch.begin()),
                     std::make_move_iterator(batch.end()));
      throw;
    }
  }
}

engine::TaskHandle BTimer::Run(engine::Task task) { return Instance().StartTask(std::move(task)); }

void BTimer::AfterSeconds(float time, std::function<void()> action) {
  Run(AfterSecondsTask(time, std::move(action)));
}

void BTimer::WaitUntil(std::function<bool()> condition, DoneHandler doneCallback, float timeoutSeconds) {
  // Inverted so that both waits share one loop, which goes on for as long as its condition is
  // true.
  Run(WaitTask([condition = std::move(condition)] { return !condition(); }, std::move(doneCallback),
               timeoutSeconds));
}

void BTimer::WaitWhile(std::function<bool()> condition, DoneHandler doneCallback, float timeoutSeconds) {
  Run(WaitTask(std::move(condition), std::move(doneCallback), timeoutSeconds));
}

}  // namespace Tessel::Networking
