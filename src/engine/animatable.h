#pragma once

#include <string_view>

namespace engine {

// A component whose float properties clips can drive by name (the interface toolkit's rects,
// groups and graphics). Slots are resolved once when an animator binds a clip.
class Animatable {
 public:
  // The slot of the property, or -1 when this component has no property by that name.
  virtual int AnimatedPropertySlot(std::string_view property) const = 0;
  virtual void SetAnimatedProperty(int slot, float value) = 0;

 protected:
  ~Animatable() = default;
};

}  // namespace engine
