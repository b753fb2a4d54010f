#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/task.h"

namespace engine {

// A component with an enabled flag, the frame hooks and tasks.
//
// Awake runs once, when the component first sits on an object that is active in the
// hierarchy (at once when added to one). OnEnable runs each time the component becomes
// enabled and active, OnDisable each time that ends (the object or a parent deactivated,
// the component disabled, or destroyed). Start runs once, before the first Update or
// FixedUpdate. OnDestroy runs when the component (or its object) is destroyed, when it
// had been awake. Tasks stop when the object is deactivated or the component destroyed;
// disabling only the component leaves them running.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs the task's first step now; then it is resumed once a frame. An inactive object
  // cannot start tasks (error on the console, empty handle).
  TaskHandle StartTask(Task task);
  // Stops a task started on this behaviour; a finished task or another's is ignored.
  void StopTask(const TaskHandle& handle);
  void StopAllTasks();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focus) { (void)focus; }
  virtual void OnApplicationQuit() {}

 private:
  friend class detail::Lifecycle;

  bool enabled_ = true;
  bool awake_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
};

}  // namespace engine
