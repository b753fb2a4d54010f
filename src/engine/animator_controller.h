#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1; ints: whole numbers
};

struct AnimatorCondition {
  enum class Mode { True, False, Greater, Less, Equals, NotEqual };
  int parameter = 0;  // index into the controller's parameters
  Mode mode = Mode::True;
  float threshold = 0;
};

struct AnimatorTransition {
  int to = 0;  // index into the controller's states
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0;  // normalised: clip passes
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
};

// A state machine as the content files describe it: parameters, states with their clips
// and transitions, and transitions from any state. Shared by every animator that uses it.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int defaultState = 0;

  // -1 when missing.
  int FindParameter(int nameHash) const;
  int FindState(int nameHash) const;

  // The hash animators use for parameter and state names.
  static int StringToHash(std::string_view name);
};

// Clips put in place of a controller's clips, by the replaced clip's name (its slot), for
// one animator; the controller itself is shared and never changes.
class AnimatorOverrideController {
 public:
  explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller);

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

  // Null `clip` puts the original back.
  void Set(std::string_view slot, std::shared_ptr<const AnimationClip> clip);
  // The mirrored clip when asked for and there is one, else the normal clip.
  void Set(std::string_view slot, std::shared_ptr<const AnimationClip> clip,
           std::shared_ptr<const AnimationClip> mirroredClip, bool mirrored);
  // The clip in the slot: the override, or null when there is none.
  std::shared_ptr<const AnimationClip> Get(std::string_view slot) const;
  // What plays in place of `original`.
  const std::shared_ptr<const AnimationClip>& Resolve(
      const std::shared_ptr<const AnimationClip>& original) const;

 private:
  struct Override {
    std::string slot;
    std::shared_ptr<const AnimationClip> clip;
  };
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Override> overrides_;
};

}  // namespace engine
