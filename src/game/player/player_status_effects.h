#pragma once

#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/content_enums.h"
#include "game/services/i_player_status_effects.h"
#include "game/services/i_status_effect_slot.h"

namespace Vellgard {

// A player's row of status-effect icons: hands out, fills and frees its slots.
class PlayerStatusEffects final : public engine::Behaviour, public IPlayerStatusEffects {
 public:
  // In display order: components of the player's object tree that are IStatusEffectSlot.
  std::vector<engine::Ref<engine::Component>> allStatusEffectSlots;

  // endFrame -1: no end.
  void EnableVisualEffect(STATUS_EFFECT_ID effect, std::int32_t startFrame, std::int32_t endFrame,
                          std::int32_t instanceId, bool isController) override;
  void DisableVisualEffect(std::int32_t instanceId, bool isController) override;
  void ResetVisualEffects();
  // The once-a-second fill refresh.
  void RefreshFills(float frameTime, std::int32_t serverFrame);

 protected:
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override {
    for (auto& slot : allStatusEffectSlots) map.Remap(slot);
  }

 private:
  float lastUpdate_ = 0.0F;
};

}  // namespace Vellgard
