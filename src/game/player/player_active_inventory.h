#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/vector3.h"
#include "game/game_settings/complete_item.h"
#include "game/player/i_player_active_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_stat_bonuses.h"
#include "game/services/i_player_render_feed.h"
#include "replication/networked_behaviour.h"
#include "schema/replication_state.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

class PlayerActiveStats;
class PlayerReferences;

// The eight equipment slots of a player as the state replicates them: the catalogue entry in
// each, the weapons' blueprints bound to the two buttons, and the items' summed bonuses.
class PlayerActiveInventory : public replication::NetworkedBehaviourOf<IReplicationState>,
                              public IPlayerActiveInventory,
                              public IInventoryChangeSource {
 public:
  static constexpr std::int32_t MAIN_INPUT_ACTION = 1;
  static constexpr std::int32_t OFF_INPUT_ACTION = 2;
  static constexpr engine::Vector3 DEFAULT_WEAPON_ANGLE{0, 0, -45};
  static constexpr engine::Vector3 SPEAR_WEAPON_ANGLE{0, 0, 115};

  engine::Event<ITEM_TYPE, std::int32_t> OnPlayerInventoryChanged;
  engine::Event<ITEM_TYPE, std::int32_t>& PlayerInventoryChangedEvent() override {
    return OnPlayerInventoryChanged;
  }

  // Found on the object on attach when not set.
  engine::Ref<PlayerReferences> playerReferences;
  engine::Ref<PlayerActiveStats> playerActiveStats;

  void Attached() override;
  // The same on a given state (a player that is not an entity of this peer's runtime).
  void Attach(IReplicationState& state);

  void OnItemChanged(ITEM_TYPE category, std::int32_t id);
  void EnableItem(ITEM_TYPE slot, const std::shared_ptr<const CompleteItem>& item);
  void Set(PlayerController& controller) override;
  void RefreshStats();
  const BlueprintWithInputAction* GetCurrentBlueprint(INPUT_ACTION inputAction,
                                                      std::int32_t cmdFrame) override;
  std::int32_t SpeedBonus() const override { return playerStatBonuses_.Speed; }
  std::int32_t DMGBonus() const { return playerStatBonuses_.DMG; }
  bool IsSpecialAbilityActive(SPECIAL_ITEM_ABILITY ability) const;

  const PlayerStatBonuses& StatBonuses() const { return playerStatBonuses_; }
  // The catalogue entry in the slot, or null.
  const CompleteItem* ItemIn(ITEM_TYPE slot) const;
  const Tessel::Utils::OrderedMap<ITEM_TYPE, std::shared_ptr<const CompleteItem>>& ActiveSlots() const {
    return activeSlots_;
  }

  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void TurnWeapon(engine::Transform* weapon, const ItemSettings& settings) const;

  // Insertion order (the log lists the bound buttons in it).
  Tessel::Utils::OrderedMap<INPUT_ACTION, BlueprintWithInputAction> activeBlueprints_;
  Tessel::Utils::OrderedMap<ITEM_TYPE, std::shared_ptr<const CompleteItem>> activeSlots_;
  PlayerStatBonuses playerStatBonuses_;
  engine::Ref<PlayerController> controller_;
};

}  // namespace Vellgard
