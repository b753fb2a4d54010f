#pragma once

#include "engine/vector3.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// The match's world as the account resets it when the player leaves: the follow camera,
// the collectable sectors and their pictures, the corpses.
class IMatchWorld {
 public:
  virtual ~IMatchWorld() = default;
  // ClientCamera.EnableZoomOut.
  virtual void EnableZoomOut(bool on, const engine::Vector3& position, float size) = 0;
  // SectorRegistry.ResetClientSectors.
  virtual void ResetClientSectors() = 0;
  // CollectableVisualizer.DestroyAll.
  virtual void DestroyAllCollectables() = 0;
  // CorpseManager.DestroyAllCorpses.
  virtual void DestroyAllCorpses() = 0;
};

class NullMatchWorld final : public IMatchWorld {
 public:
  void EnableZoomOut(bool, const engine::Vector3&, float) override {}
  void ResetClientSectors() override {}
  void DestroyAllCollectables() override {}
  void DestroyAllCorpses() override {}
};

using MatchWorld = ServiceSlot<IMatchWorld, NullMatchWorld>;

}  // namespace Vellgard
