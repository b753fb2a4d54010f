#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/player/frame_finisher.h"
#include "game/player/i_temporary_object_manager.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

// A player's pool of short-lived scene objects, grouped under one parent per key: moved in
// fixed frames, drawn in between by interpolation, and taken back when their action goes.
class TemporaryObjectManager : public engine::Behaviour, public ITemporaryObjectManager {
 public:
  void Set(PlayerController& controller) override;
  engine::GameObject& CreateTemporaryObject(const std::string& groupKey, TEMPORARY_OBJECT_TYPE kind) override;
  engine::GameObject& CreateGroup(const std::string& groupKey);
  void AddTemporaryObject(std::shared_ptr<ActionTemporaryObject> object) override;
  void DestroyTemporaryObject(ActionTemporaryObject& object) override;
  void DestroyTempObject(engine::GameObject& object);
  void DestroyGroup(engine::GameObject& group);
  void DestroyAllTemporaryObjects();
  void AddObjectToBeDisabled(std::shared_ptr<ActionTemporaryObject> object) override;

  // One fixed frame: each simulated object copies its source's pose; drawn ones keep the pose
  // before it.
  void StepFixedFrame();
  // The drawn objects at fraction t (clamped to [0, 1]) of the way from the pose before the
  // latest fixed frame to that frame's pose.
  void Interpolate(float t);
  // How far rendering is past the latest fixed frame, in frames, clamped to [0, 1].
  static float InterpolationFactor(double now, double latestFixedFrame, double frameDuration);

  const std::vector<std::shared_ptr<ActionTemporaryObject>>& ActionTemporaryObjects() const {
    return actionTemporaryObjects_;
  }
  std::size_t PooledObjectCount() const { return pooledObjects_.size(); }
  std::size_t PooledGroupCount() const { return pooledGroups_.size(); }
  // The group in use under the key, or null.
  engine::GameObject* ActiveGroup(const std::string& groupKey) const;
  FrameFinisher* Finisher() const { return frameFinisher_.Get(); }

 protected:
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  std::vector<std::shared_ptr<ActionTemporaryObject>> actionTemporaryObjects_;
  std::vector<engine::Ref<engine::GameObject>> pooledObjects_;
  std::vector<engine::Ref<engine::GameObject>> pooledGroups_;
  Tessel::Utils::OrderedMap<std::string, engine::Ref<engine::GameObject>> activeGroups_;
  engine::Ref<FrameFinisher> frameFinisher_;
  double latestFixedFrameTime_ = 0;
};

}  // namespace Vellgard
