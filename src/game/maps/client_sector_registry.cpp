/*
 * Runs the pickup test of the collectable sector that matches the player's sector. The player is
 * wrapped in a small adapter, so the test depends on the collector interface and not on the
 * controller. The adapter lives on the stack for one check and reads the player afresh on each
 * query.
 */
#include "game/maps/client_sector_registry.h"

#include "game/maps/sector_registry.h"
#include "game/player/i_status_effect_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_references.h"
#include "game/services/i_collectable_collector.h"
#include "replication/entity.h"

namespace Vellgard {
namespace {

// A player controller as the pickup test reads it.
class ControllerCollector final : public ICollectableCollector {
 public:
  explicit ControllerCollector(PlayerController& player) : player_(player) {}

  engine::Vector2 CollectorPosition() const override {
    const engine::Vector3 p = player_.transform().localPosition();
    return {p.x, p.y};
  }
  float CollectorRadius() const override { return player_.PlayerColliderSize(); }
  bool HasStatusEffect(STATUS_EFFECT_ID effect) const override {
    // A player without a status effect manager counts as having no effect.
    return player_.StatusEffects() != nullptr && player_.StatusEffects()->IsStatusEffectActive(effect);
  }
  // HasEntity comes first, so a player without an entity counts as not controlled here and
  // GetEntity is not reached.
  bool IsControlledHere() const override { return player_.HasEntity() && player_.GetEntity().HasControl(); }
  AudioSource* CollectorAudioSource() const override {
    return player_.References() != nullptr ? player_.References()->PlayerAudioSource() : nullptr;
  }

 private:
  PlayerController& player_;
};

}  // namespace

void ClientSectorRegistry::CheckCollisions(const Sector& sector, PlayerController& player) {
  SectorWithCollectables* known = SectorRegistry::GetSector(sector);
  // A sector the registry does not know ends the check with no pickup.
  if (known == nullptr) return;
  ControllerCollector collector(player);
  known->CheckCollisions(collector);
}

}  // namespace Vellgard
