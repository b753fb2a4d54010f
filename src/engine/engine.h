#pragma once

#include <memory>

#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/event.h"

namespace engine {

// The frame loop. One engine exists at a time; making one starts a fresh world (empty
// active scene, clocks at zero), destroying it quits the application (OnApplicationQuit,
// then every object is destroyed).
//
// A frame: clocks; input (backend events); Start of new behaviours; FixedUpdate for each
// fixed step that fits (1/30 s by default), each followed by the physics step (trigger
// enters); Update; the onUpdate callbacks; task resumption; LateUpdate; render; deferred
// destroys; a requested scene load.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend = nullptr, std::shared_ptr<Clock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame that took `realSeconds`.
  void Step(double realSeconds);
  // Runs one frame timed by the clock.
  void Step();
  // Runs frames at the target frame rate until Application::Quit, then shuts down.
  int Run();
  // Delivers OnApplicationQuit and the quitting event, then destroys every object.
  // Runs once; the destructor calls it when nobody did.
  void Shutdown();
  // The platform went to the background (true) or came back; delivered at once.
  void SetPaused(bool paused);
  // The window gained (true) or lost the input focus; delivered at once.
  void SetFocused(bool focus);

  Backend& backend() const { return *backend_; }
  Clock& clock() const { return *clock_; }
  static Engine* Current();

  // Per-frame callbacks for code that is not a behaviour, run after Update.
  static Event<> onUpdate;

 private:
  static void StartFreshWorld();
  void EndOfFrame();

  std::unique_ptr<Backend> backend_;
  std::shared_ptr<Clock> clock_;
  double lastFrame_ = 0;
  bool clockStarted_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
