#pragma once

#include <string>

namespace engine {

// A call that a clip makes at one of its times: a handler name and its one argument.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

// Implemented by behaviours that handle animation events of the animator on their object.
class AnimationEventReceiver {
 public:
  // Runs the handler named by the event; false when this receiver has none by that name.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;

 protected:
  ~AnimationEventReceiver() = default;
};

}  // namespace engine
