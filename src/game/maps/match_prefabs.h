#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/maps/map_registry.h"

namespace Vellgard {

// The templates the client's entity pool makes the game server's entities from, built once
// and kept across scenes, and the services the player objects made from them call.
class MatchPrefabs {
 public:
  using Templates = std::vector<std::pair<std::int32_t, engine::Ref<engine::GameObject>>>;

  static void Install(const MapRegistry::Maps& maps);
  // The template of each entity id; built on first use after Install, none before.
  static Templates Get();

 private:
  static inline bool installed_ = false;
  static inline MapLayers layers_;
  static inline int serpentSegments_ = 5;
  static inline Templates templates_;
};

}  // namespace Vellgard
