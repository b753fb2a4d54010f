/*
 * Drives the world frame by frame and controls its start and end. The subsystems keep their state
 * in statics, not in the engine, so both the constructor and the destructor reset them through
 * StartFreshWorld. Step does nothing once Shutdown has begun, and Run ends by calling Shutdown
 * itself.
 */
#include "engine/engine.h"

#include "engine/application.h"
#include "engine/backends/null/null_backend.h"
#include "engine/detail/guarded.h"
#include "engine/detail/lifecycle.h"
#include "engine/detail/task_scheduler.h"
#include "engine/exception.h"
#include "engine/input.h"
#include "engine/physics_2d.h"
#include "engine/scene_manager.h"
#include "engine/time.h"

namespace engine {
namespace {

Engine*& CurrentEngine() {
  static Engine* current = nullptr;
  return current;
}

}  // namespace

void Engine::StartFreshWorld() {
  // Tasks go first, because destroying their frames runs destructors that may still reach objects
  // of the scene.
  detail::TaskScheduler::Clear();
  SceneManager::Reset();
  detail::Lifecycle::Reset();
  Time::Reset();
  Physics2D::Reset();
  Input::Reset();
  Application::Reset();
}

Event<> Engine::onUpdate;

Engine::Engine(std::unique_ptr<Backend> backend, std::shared_ptr<Clock> clock)
    : backend_(std::move(backend)), clock_(std::move(clock)) {
  // Checked before StartFreshWorld, so a rejected second engine leaves the running world
  // untouched.
  if (CurrentEngine() != nullptr) throw InvalidOperationException("Only one engine can run at a time");
  if (!backend_) backend_ = std::make_unique<NullBackend>();
  if (!clock_) clock_ = std::make_shared<SteadyClock>();
  StartFreshWorld();
  CurrentEngine() = this;
}

Engine::~Engine() {
  Shutdown();
  StartFreshWorld();
  CurrentEngine() = nullptr;
}

Engine* Engine::Current() { return CurrentEngine(); }

void Engine::Step() {
  double now = clock_->Now();
  // The first frame has no earlier one to measure from, so it takes 0 seconds.
  double dt = clockStarted_ ? now - lastFrame_ : 0;
  lastFrame_ = now;
  clockStarted_ = true;
  Step(dt);
}

void Engine::Step(double realSeconds) {
  if (shutDown_) return;
  Time::BeginFrame(realSeconds);
  detail::Guarded("input", [&] { backend_->PollEvents(); });
  Input::BeginFrame();

  detail::Lifecycle::RunStarts();
  Time::RunFixedSteps([] {
    detail::Lifecycle::RunStarts();
    detail::Lifecycle::RunFixedUpdate();
    detail::Guarded("physics", [] { Physics2D::Simulate(); });
  });
  // Repeated after the fixed steps, so a behaviour they created gets its Start before its first
  // Update.
  detail::Lifecycle::RunStarts();
  detail::Lifecycle::RunUpdate();
  detail::Guarded("onUpdate", [] { onUpdate.Invoke(); });
  detail::TaskScheduler::ResumeAll();
  detail::Lifecycle::RunLateUpdate();
  detail::Guarded("render", [&] { backend_->Render(); });
  EndOfFrame();
}

void Engine::EndOfFrame() {
  // Destroys and scene loads wait until here, when the frame's hooks, tasks and rendering are done
  // with the objects.
  detail::Lifecycle::FlushDestroys();
  SceneManager::ApplyPendingLoad();
  detail::Lifecycle::Compact();
}

int Engine::Run() {
  while (!Application::isQuitRequested() && !shutDown_) {
    double frameStart = clock_->Now();
    Step();
    int target = Application::targetFrameRate();
    if (target > 0) {
      // At a target of 50 the period is 20 ms: a frame that took 5 ms sleeps 15, and one that took
      // 25 does not sleep.
      double wait = frameStart + 1.0 / target - clock_->Now();
      if (wait > 0) clock_->SleepFor(wait);
    }
  }
  Shutdown();
  return 0;
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the quit hooks run, so a hook that calls Shutdown or Step returns at once.
  shutDown_ = true;
  detail::Lifecycle::BroadcastQuit();
  detail::Guarded("quitting", [] { Application::quitting.Invoke(); });
  detail::Lifecycle::FlushDestroys();
  SceneManager::UnloadAll();
  // The flush above handles destroys requested by the quit callbacks; this one handles those
  // requested during unloading.
  detail::Lifecycle::FlushDestroys();
  detail::TaskScheduler::Clear();
}

void Engine::SetPaused(bool paused) {
  if (Application::isPaused() == paused) return;
  // Stored before the broadcast, so callbacks that ask Application see the new state.
  Application::SetPaused(paused);
  detail::Lifecycle::BroadcastPause(paused);
  detail::Guarded("pauseChanged", [&] { Application::pauseChanged.Invoke(paused); });
}

void Engine::SetFocused(bool focus) {
  if (Application::isFocused() == focus) return;
  Application::SetFocused(focus);
  detail::Lifecycle::BroadcastFocus(focus);
  detail::Guarded("focusChanged", [&] { Application::focusChanged.Invoke(focus); });
}

}  // namespace engine
