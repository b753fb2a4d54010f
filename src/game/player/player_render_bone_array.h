#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/transform.h"

namespace Vellgard {

// A renderer whose drawing follows a list of bone transforms (the render rig's blend follows
// the simulated rig's bones, paired by place in the list).
class IBoneArray {
 public:
  virtual ~IBoneArray() = default;
  virtual std::vector<engine::Ref<engine::Transform>> Bones() const = 0;
  virtual void SetBones(std::vector<engine::Ref<engine::Transform>> bones) = 0;
};

}  // namespace Vellgard
