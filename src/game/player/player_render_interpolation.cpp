/*
 * Samples the simulated rig at each fixed step into a previous and a current pose, then writes a
 * blend of the two to the render rig in late update. Start flattens both hierarchies into lists
 * and sizes the pose buffers, so it has to run before the first capture. Until a capture has set
 * firstFrameEnded_, late update leaves the render rig alone.
 */
#include "game/player/player_render_interpolation.h"

#include <algorithm>
#include <string>

#include "engine/console.h"
#include "engine/time.h"
#include "game/maps/network_frame_time.h"

namespace Vellgard {

// Depth first, parent before children. Rigs of one shape thus give each bone the same index, and
// BlendPose places a parent before the children that move with it.
void PlayerRenderInterpolation::Collect(engine::Transform& root,
                                        std::vector<engine::Ref<engine::Transform>>& into) {
  into.emplace_back(root);
  for (std::size_t i = 0; i < root.childCount(); ++i) Collect(root.GetChild(i), into);
}

void PlayerRenderInterpolation::Start() {
  simulationTransforms_.clear();
  renderTransforms_.clear();
  if (simulationSourceHierarchy) Collect(*simulationSourceHierarchy, simulationTransforms_);
  Collect(transform(), renderTransforms_);
  if (simulationTransforms_.size() != renderTransforms_.size()) {
    engine::Console::Error("Sim vs Rend rig error: " + std::to_string(simulationTransforms_.size()) + " vs " +
                           std::to_string(renderTransforms_.size()));
  }
  boneTransforms_.assign(renderTransforms_.size(), {});
  boneTransformsPrev_.assign(renderTransforms_.size(), {});
}

void PlayerRenderInterpolation::FixedUpdate() {
  if (!simulationSourceHierarchy || !simulationSourceHierarchy->gameObject().activeInHierarchy()) return;
  CapturePose();
  lastFixedTime_ = engine::Time::fixedTime();
}

void PlayerRenderInterpolation::CapturePose() {
  // Only bones both rigs have are blended.
  const std::size_t count = std::min(simulationTransforms_.size(), boneTransforms_.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Done before the null check, so a bone that has gone ends up with two equal poses and holds
    // still.
    boneTransformsPrev_[i] = boneTransforms_[i];
    const engine::Transform* bone = simulationTransforms_[i].Get();
    if (bone == nullptr) continue;
    boneTransforms_[i] = {bone->position(), bone->rotation(), bone->localScale()};
    // With no earlier pose to blend from, both become the new one, so a reused player does not
    // slide in from its old place.
    if (!firstFrameEnded_) boneTransformsPrev_[i] = boneTransforms_[i];
  }
  firstFrameEnded_ = true;
}

void PlayerRenderInterpolation::LateUpdate() {
  if (!firstFrameEnded_) return;
  // With a frame time of 0.05 and 0.02 gone since the last step, t is 0.4. The clamp holds the
  // newest pose when the next step is late.
  BlendPose(std::clamp((engine::Time::time() - lastFixedTime_) / NetworkFrameTime(), 0.0F, 1.0F));
}

void PlayerRenderInterpolation::BlendPose(float t) {
  const std::size_t count = std::min(simulationTransforms_.size(), renderTransforms_.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Transform* bone = renderTransforms_[i].Get();
    if (bone == nullptr) continue;
    const BoneTransform& from = boneTransformsPrev_[i];
    const BoneTransform& to = boneTransforms_[i];
    const engine::Vector3 position = engine::Vector3::Lerp(from.Pos, to.Pos, t);
    const engine::Quaternion rotation = engine::Quaternion::Slerp(from.Rot, to.Rot, t);
    // Compares with the bone's world pose as it is now, including any move its parents made
    // earlier in this loop.
    if ((position - bone->position()).sqrMagnitude() >= kPoseMinSqrDistance ||
        PoseDot(rotation, bone->rotation()) <= kPoseMaxRotationDot) {
      bone->SetPosition(position);
      bone->SetRotation(rotation);
    }
    const engine::Vector3 scale = engine::Vector3::Lerp(from.Scale, to.Scale, t);
    if ((scale - bone->localScale()).sqrMagnitude() >= kPoseMinSqrDistance) bone->SetLocalScale(scale);
  }
}

}  // namespace Vellgard
