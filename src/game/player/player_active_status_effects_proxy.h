#pragma once

#include <cstdint>
#include <vector>

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/player/player_status_effects.h"
#include "replication/networked_behaviour.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

// Shows a remote player's replicated status effects as icons, by array index.
class PlayerActiveStatusEffectsProxy final : public replication::NetworkedBehaviour {
 public:
  engine::Ref<PlayerStatusEffects> visualEffects;

  void Attached() override;
  void OnActiveStatusEffectsChangedProxy(const std::vector<int>& indices);
  // What one replicated entry means for the icon at its index.
  void Apply(int index, std::int32_t effectId, std::int32_t startFrame, std::int32_t endFrame);
  bool IsShown(int index) const { return activeVisualEffects_.ContainsKey(index); }

 protected:
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(visualEffects); }

 private:
  Tessel::Utils::OrderedMap<int, std::int32_t> activeVisualEffects_;
};

}  // namespace Vellgard
