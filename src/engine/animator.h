#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animatable.h"
#include "engine/animator_controller.h"
#include "engine/behaviour.h"
#include "engine/ref.h"

namespace engine {

class SpriteRenderer;

// Plays a controller's state machine on its object and the children the clips name.
//
// One update by dt: the playing state's time advances by dt times the state's and the
// animator's speed, firing the events it passes; then the first transition that holds
// (any-state transitions first) enters its target at time 0 and fires the events at 0;
// last the clip is sampled and written. Events call the handlers of that name on the
// behaviours (AnimationEventReceiver) of the animator's object.
//
// In Normal mode the animator updates itself each frame by the game's frame time while it
// is active and enabled; in Manual mode only explicit Update(dt) calls advance it.
class Animator : public Behaviour {
 public:
  enum class UpdateMode { Normal, Manual };

  Animator() = default;
  Animator(const Animator& other);

  // Parameters back to their defaults, the default state entered at the next update.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Plays through `overrides`; keeps state and parameters when it is over the same controller.
  void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  AnimatorOverrideController* overrideController() const { return overrides_.get(); }

  UpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  float speed() const { return speed_; }
  // Negative speeds are taken as 0.
  void SetSpeed(float speed);

  // Parameters by name or by StringToHash of the name. Unknown names and wrong types warn
  // once per name and change nothing (getters give false / 0).
  void SetBool(std::string_view name, bool value) { SetBool(AnimatorController::StringToHash(name), value); }
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(AnimatorController::StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetFloat(std::string_view name, float value) {
    SetFloat(AnimatorController::StringToHash(name), value);
  }
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(AnimatorController::StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value) {
    SetInteger(AnimatorController::StringToHash(name), value);
  }
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(AnimatorController::StringToHash(name)); }
  int GetInteger(int hash) const;
  void SetTrigger(std::string_view name) { SetTrigger(AnimatorController::StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorController::StringToHash(name)); }
  void ResetTrigger(int hash);

  // Advances by `deltaTime` seconds and writes the pose, whatever the mode.
  void Update(float deltaTime);
  // Enters the state at the next update (warns when there is none by that name).
  void Play(std::string_view stateName);
  // Forgets which objects the clips drive, for a hierarchy that changed.
  void Rebind() { bindings_.clear(); }

  // Null without a controller.
  const AnimatorState* currentState() const;
  bool IsInState(std::string_view stateName) const;
  // The clip the current state plays (override included); null without a controller.
  const AnimationClip* currentClip() const;
  // Seconds played in the current state.
  float stateTime() const { return time_; }
  // Passes of the current clip played (1.5: one and a half).
  float normalizedTime() const;

  // Calls the event's handler on the object's behaviours now, as a clip would.
  void FireEvent(const AnimationEvent& event);

 protected:
  void Update() override;

 private:
  struct Binding {
    const ClipCurve* curve = nullptr;
    Ref<Transform> transform;
    Ref<GameObject> object;
    Ref<SpriteRenderer> renderer;
    Ref<Component> component;
    Animatable* animatable = nullptr;
    int slot = -1;
  };
  struct ClipBindings {
    std::shared_ptr<const AnimationClip> clip;
    // Shared so that sampling keeps it while hooks it runs (active flags) rebind.
    std::shared_ptr<const std::vector<Binding>> bindings;
  };

  int ParameterIndex(int hash, AnimatorParameterType type) const;
  void WarnParameter(int hash) const;
  const std::shared_ptr<const AnimationClip>& CurrentClipPtr() const;
  void Reset();
  // Enters a state now at time 0 and fires its events at 0; false when a handler changed
  // what plays.
  bool EnterState(int state);
  // Fires the events of the current clip in (from, to]; false when a handler changed what
  // plays.
  bool FireEvents(float from, float to);
  const AnimatorTransition* FindTransition() const;
  bool Holds(const AnimatorTransition& transition) const;
  void Sample();
  std::shared_ptr<const std::vector<Binding>> BindingsFor(const std::shared_ptr<const AnimationClip>& clip);
  Binding Bind(const ClipCurve& curve) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<AnimatorOverrideController> overrides_;
  std::vector<float> values_;  // per parameter; bools and triggers 0 or 1
  std::vector<ClipBindings> bindings_;
  mutable std::vector<int> warnedParameters_;
  UpdateMode updateMode_ = UpdateMode::Normal;
  float speed_ = 1;
  int state_ = 0;
  float time_ = 0;
  bool entered_ = false;
  // Changes whenever what plays changes, so event handlers that switch states end the loop.
  std::uint64_t serial_ = 0;
};

}  // namespace engine
