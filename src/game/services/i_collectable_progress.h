#pragma once

#include "game/services/collectable_collision_result.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// The in-match challenge tracker's count of collectables the local player picked up
// (QuestHelper.OnRuntimeCollectibleCollected).
class ICollectableProgress {
 public:
  virtual ~ICollectableProgress() = default;
  virtual void OnRuntimeCollectibleCollected(CollectableCollisionResult kind) = 0;
};

class NullCollectableProgress final : public ICollectableProgress {
 public:
  void OnRuntimeCollectibleCollected(CollectableCollisionResult) override {}
};

using CollectableProgress = ServiceSlot<ICollectableProgress, NullCollectableProgress>;

}  // namespace Vellgard
