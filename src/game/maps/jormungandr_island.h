#pragma once

#include <functional>

#include "engine/ref.h"
#include "engine/transform.h"
#include "game/system/singleton.h"

namespace Vellgard {

// The island's outer ground, which the flooding sea shrinks round by round.
class JormungandrIsland final : public Singleton<JormungandrIsland> {
 public:
  static constexpr float INUNDATION_STEP_PER_STAGE = 0.1F;
  static constexpr float INUNDATION_TIME = 4.0F;

  engine::Ref<engine::Transform> islandOuterTransform;

  // Floods to size 1 - 0.1 x round over four seconds of network time; a running flood is
  // replaced (its callback dropped).
  void InundateIsland(int round, std::function<void()> callback);

  bool IsInundating() const { return isInundating_; }
  float CurrentSize() const { return currentSize_; }
  float TargetSize() const { return targetSize_; }

  // One network frame of the flood.
  void StepFlood(float frameTime);

 protected:
  void FixedUpdate() override;

 private:
  bool isInundating_ = false;
  float currentSize_ = 1.0F;
  float targetSize_ = 1.0F;
  float inundationStepPerFrame_ = 0.0F;
  std::function<void()> OnInundated;
  float seconds_ = 0.0F;
};

}  // namespace Vellgard
