#pragma once

#include "game/services/i_match_world.h"

namespace Vellgard {

// What the session and the account reach of the running map: its camera, sectors,
// collectables and corpses. Each call does nothing while the map has no such part.
class ClientMatchWorld final : public IMatchWorld {
 public:
  void DisableCamera() override;
  void EnableZoomOut(bool on, const engine::Vector3& position, float size) override;
  void ResetClientSectors() override;
  void LoadSector(const CollectableListPacket& sector) override;
  void DestroyAllCollectables() override;
  void DestroyAllCorpses() override;
};

}  // namespace Vellgard
