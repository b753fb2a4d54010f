#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/player/player_render_bone_array.h"
#include "game/player/player_render_bone_transform.h"

namespace Vellgard {

// Copies the simulated rig's pose at every fixed step and blends the render rig between the
// last two poses in each rendered frame. Both rigs have the same shape; bones pair by index.
class PlayerRenderInterpolation final : public engine::Behaviour, public IBoneArray {
 public:
  engine::Ref<engine::Transform> simulationSourceHierarchy;

  // The next fixed step captures without blending (a reused player object).
  void ResetFirstFrame() { firstFrameEnded_ = false; }
  bool FirstFrameEnded() const { return firstFrameEnded_; }

  // The fixed-step capture and the per-frame blend at t in [0, 1].
  void CapturePose();
  void BlendPose(float t);

  // The simulated bones the render bones follow, by place.
  std::vector<engine::Ref<engine::Transform>> Bones() const override { return simulationTransforms_; }
  void SetBones(std::vector<engine::Ref<engine::Transform>> bones) override {
    simulationTransforms_ = std::move(bones);
  }

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(simulationSourceHierarchy); }
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  static void Collect(engine::Transform& root, std::vector<engine::Ref<engine::Transform>>& into);

  std::vector<engine::Ref<engine::Transform>> simulationTransforms_;
  std::vector<engine::Ref<engine::Transform>> renderTransforms_;
  std::vector<BoneTransform> boneTransforms_;
  std::vector<BoneTransform> boneTransformsPrev_;
  bool firstFrameEnded_ = false;
  float lastFixedTime_ = 0.0F;
};

}  // namespace Vellgard
