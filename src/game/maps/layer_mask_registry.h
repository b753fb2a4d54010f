#pragma once

#include "game/system/singleton.h"

namespace Vellgard {

// The physics layers of the map that the collectables and the flooding read.
class LayerMaskRegistry final : public Singleton<LayerMaskRegistry> {
 public:
  int collectibleMask = 0;
  int islandMask = 0;

  int CollectibleMask() const { return collectibleMask; }
  int IslandMask() const { return islandMask; }
};

}  // namespace Vellgard
