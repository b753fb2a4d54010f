#pragma once

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Vellgard {

// Makes its object follow a transform of the render rig once the rig has been blended.
class CopyTransformInterpolated final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> rootTransform;
  bool copyRotation = true;
  bool copyScale = true;

  void Follow();

 protected:
  void LateUpdate() override { Follow(); }
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(rootTransform); }
};

}  // namespace Vellgard
