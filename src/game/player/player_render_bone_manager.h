#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/player/player_render_bone_array.h"

namespace Vellgard {

// Rig set-up tool: reads, writes back or rebinds by name the bone list of the bone-driven
// renderer on its object. Invoked by hand while a rig is being set up.
class BoneManager final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> bones;
  engine::Ref<engine::Transform> transformHierarchyToReplaceBonesWith;

  void showBones();
  void writeBones();
  void overrideBonesWith();
  // Each bone whose name the hierarchy holds is bound to the first transform of that name
  // (root first, in hierarchy order); the others keep their bone.
  static void overrideBonesWith(engine::Transform& hierarchy, IBoneArray& renderer);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override {
    map.Remap(transformHierarchyToReplaceBonesWith);
  }

 private:
  IBoneArray* Renderer();
};

// Orders transforms by name, without regard to case.
class CompareTransformNames {
 public:
  int Compare(const engine::Transform& a, const engine::Transform& b) const;
};

}  // namespace Vellgard
