#pragma once

#include <cstdint>
#include <vector>

#include "game/network/game_server/collectable_packet.h"
#include "game/player/sector.h"

namespace Vellgard {

class ICollectableCollector;

// One known map sector and the collectables that lie there now.
class SectorWithCollectables {
 public:
  Vellgard::Sector Sector;
  std::vector<CollectablePacket> collectables;
  // Network frame before which the generator does not refill it; 0 on the client.
  std::int32_t NextPossibleRefresh = 0;

  // Picks up every collectable the player touches (several in one step are possible).
  void CheckCollisions(ICollectableCollector& player);
  // Whether the kind may be picked up by this player now; shows why not.
  static bool ProcessCollectableResult(CollectableCollisionResult kind, const ICollectableCollector& player);
  // Shows every entry in list order.
  void Show();
  // Returns every shown object (last entry first) and empties the list.
  void Destroy();
};

}  // namespace Vellgard
