#pragma once

#include "engine/vector3.h"
#include "game/services/service_slot.h"

namespace Vellgard {

class CollectableListPacket;

// The match's world: the collectable sectors the game server unveils, and what the session
// and the account reset when the player leaves (the follow camera, the sectors and their
// pictures, the corpses).
class IMatchWorld {
 public:
  virtual ~IMatchWorld() = default;
  // ClientCamera.DisableCamera: deactivates the camera component's content object, nothing else.
  virtual void DisableCamera() = 0;
  // ClientCamera.EnableZoomOut.
  virtual void EnableZoomOut(bool on, const engine::Vector3& position, float size) = 0;
  // SectorRegistry.ResetClientSectors.
  virtual void ResetClientSectors() = 0;
  // SectorRegistry.LoadSector: shows the sector's collectables in place of what it showed.
  virtual void LoadSector(const CollectableListPacket& sector) = 0;
  // CollectableVisualizer.DestroyAll.
  virtual void DestroyAllCollectables() = 0;
  // CorpseManager.DestroyAllCorpses.
  virtual void DestroyAllCorpses() = 0;
};

class NullMatchWorld final : public IMatchWorld {
 public:
  void DisableCamera() override {}
  void EnableZoomOut(bool, const engine::Vector3&, float) override {}
  void ResetClientSectors() override {}
  void LoadSector(const CollectableListPacket&) override {}
  void DestroyAllCollectables() override {}
  void DestroyAllCorpses() override {}
};

using MatchWorld = ServiceSlot<IMatchWorld, NullMatchWorld>;

}  // namespace Vellgard
