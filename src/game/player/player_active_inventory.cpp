/*
 * Keeps a player's equipment in step with the replicated inventory. A changed slot id is looked up
 * in the item registry, and EnableItem then binds weapon blueprints to the two buttons, turns the
 * weapon model and stores the item. RefreshStats sums the bonuses of the stored items, which needs
 * the controller for upgrade levels, so it does nothing until Set has supplied one. The controller
 * side then reads the results through GetCurrentBlueprint and the bonus getters.
 */
#include "game/player/player_active_inventory.h"

#include <algorithm>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "game/game_settings/item_registry.h"
#include "game/player/player_active_stats.h"
#include "game/player/player_controller.h"
#include "game/player/player_references.h"
#include "replication/state.h"

namespace Vellgard {

namespace {

// The pointer leads into the item's own list and is good only while the item lives; EnableItem
// stores a copy in its map.
const BlueprintWithInputAction* FirstWithInput(const CompleteItem& item, std::int32_t inputAction) {
  for (const auto& blueprint : item.Blueprints) {
    if (blueprint.InputAction == inputAction) return &blueprint;
  }
  return nullptr;
}

std::string Describe(const CompleteItem& item) {
  return EnumExt::NameOf(item.Category) + ": " + std::to_string(item.ID);
}

}  // namespace

void PlayerActiveInventory::Attached() { Attach(GetState()); }

void PlayerActiveInventory::Attach(IReplicationState& state) {
  // Items and bindings from an earlier attach must not carry over to the player this object now
  // stands for.
  activeBlueprints_.Clear();
  activeSlots_.Clear();
  if (!playerReferences) playerReferences = gameObject().GetComponent<PlayerReferences>();
  if (!playerActiveStats) playerActiveStats = gameObject().GetComponent<PlayerActiveStats>();
  auto* replicated = dynamic_cast<replication::State*>(&state);
  if (replicated == nullptr) return;
  // Pairs a property path with its category and the getter for its id, so that a single callback
  // body serves all the slots.
  struct Slot {
    const char* path;
    ITEM_TYPE category;
    std::int32_t (Inventory::*id)() const;
  };
  static constexpr Slot kSlots[] = {
      {"Inventory.Torso", ITEM_TYPE::TORSO, &Inventory::Torso},
      {"Inventory.Hair", ITEM_TYPE::HAIR, &Inventory::Hair},
      {"Inventory.Beard", ITEM_TYPE::BEARD, &Inventory::Beard},
      {"Inventory.Helmet", ITEM_TYPE::HELMET, &Inventory::Helmet},
      {"Inventory.MainWeapon", ITEM_TYPE::MAIN_WEAPON, &Inventory::MainWeapon},
      {"Inventory.OffHandWeapon", ITEM_TYPE::OFF_HAND_WEAPON, &Inventory::OffHandWeapon},
      {"Inventory.Shoulders", ITEM_TYPE::SHOULDERS, &Inventory::Shoulders},
      {"Inventory.Amulet", ITEM_TYPE::AMULET, &Inventory::Amulet},
  };
  engine::Ref<PlayerActiveInventory> self(this);
  for (const Slot& slot : kSlots) {
    // The slot is captured by value and the id is read when the callback runs, so the handler sees
    // the current id and not the one at attach time.
    replicated->AddCallback(slot.path, replication::State::SimpleCallback([self, slot, &state] {
                              if (self) self->OnItemChanged(slot.category, (state.Inventory().*slot.id)());
                            }));
  }
}

void PlayerActiveInventory::OnItemChanged(ITEM_TYPE category, std::int32_t id) {
  auto registry = ItemRegistry::Instance();
  auto item = registry ? registry->GetItem(category, id) : nullptr;
  // An unknown id, or a missing registry, leaves the slot with the item it had, and listeners are
  // not told.
  if (!item) {
    Log::Error("Item " + EnumExt::NameOf(category) + " " + std::to_string(id) + " not found!");
    return;
  }
  // Equipping comes before the event, so listeners that read the slots or bonuses of an accepted
  // item find the new values.
  EnableItem(category, item);
  OnPlayerInventoryChanged.Invoke(category, id);
}

void PlayerActiveInventory::TurnWeapon(engine::Transform* weapon, const ItemSettings& settings) const {
  if (weapon == nullptr) return;
  weapon->SetLocalEulerAngles(settings.WeaponSubcategory() == WEAPON_SUB_TYPE::SPEAR ? SPEAR_WEAPON_ANGLE
                                                                                     : DEFAULT_WEAPON_ANGLE);
}

// The item must not be null. A weapon without the blueprint its button needs is logged and returns
// early, before the slot and the bonuses are updated; other categories go straight to the slot.
void PlayerActiveInventory::EnableItem(ITEM_TYPE slot, const std::shared_ptr<const CompleteItem>& item) {
  auto* references = playerReferences.Get();
  if (slot == ITEM_TYPE::OFF_HAND_WEAPON) {
    if (item->ItemSettings) {
      TurnWeapon(references ? references->OffhandWeaponSimulationTransform() : nullptr, *item->ItemSettings);
    }
    // An off-hand weapon serves the special button, so its blueprint with input 2 is the one
    // wanted, not the one with input 1.
    const auto* special = FirstWithInput(*item, OFF_INPUT_ACTION);
    if (special == nullptr) {
      Log::Error("OffInputAction not set for offhand weapon " + Describe(*item));
      return;
    }
    activeBlueprints_.Set(INPUT_ACTION::SpecialAbility, *special);
  } else if (slot == ITEM_TYPE::MAIN_WEAPON) {
    const auto* attack = FirstWithInput(*item, MAIN_INPUT_ACTION);
    if (attack == nullptr) {
      Log::Error("MainInputAction not set for main weapon " + Describe(*item));
      return;
    }
    activeBlueprints_.Set(INPUT_ACTION::Attack, *attack);
    // A two-handed weapon fills both buttons by itself: its blueprint with input 1 goes to Attack
    // and the one with input 2 to SpecialAbility. Other main weapons leave SpecialAbility alone,
    // since that binding belongs to the off hand.
    if (item->ItemSettings && item->ItemSettings->WeaponSubcategory() == WEAPON_SUB_TYPE::TWO_HANDED) {
      const auto* special = FirstWithInput(*item, OFF_INPUT_ACTION);
      if (special == nullptr) {
        Log::Error("OffInputAction not set for main two handed weapon " + Describe(*item));
        return;
      }
      activeBlueprints_.Set(INPUT_ACTION::SpecialAbility, *special);
    }
    if (item->ItemSettings) {
      TurnWeapon(references ? references->WeaponSimulationTransform() : nullptr, *item->ItemSettings);
    }
  }
  activeSlots_.Set(slot, item);
  // Must follow the slot update, because the sums are taken over activeSlots_.
  RefreshStats();
}

void PlayerActiveInventory::Set(PlayerController& controller) {
  controller_ = &controller;
  // Items may have arrived before the controller did; their bonuses are counted now.
  RefreshStats();
}

void PlayerActiveInventory::RefreshStats() {
  if (!controller_) return;
  // The sums start from zero each time, so changing an item replaces its share instead of adding
  // to it. Two items whose scaled HP modifiers are 3 and 2 give 5, however often this runs.
  playerStatBonuses_ = PlayerStatBonuses{};
  for (const auto& [category, item] : activeSlots_) {
    // An id of 0 or less, or an entry without settings, takes up the slot but adds no bonus.
    if (item->ID <= 0 || !item->ItemSettings) continue;
    // The same item can be worth more for one player than for another: the level comes from the
    // controller and scales each modifier below.
    const std::int32_t level = controller_->GetItemUpgradeLevel(category, item->ID);
    for (const auto& modifier : item->ItemSettings->StatModifiers()) {
      const std::int32_t value = ItemSettings::GetModifierForLevel(level, modifier.Modifier);
      switch (modifier.Stat) {
        case STAT::HP:
          playerStatBonuses_.HP += value;
          break;
        case STAT::Speed:
          playerStatBonuses_.Speed += value;
          break;
        case STAT::DMG:
          playerStatBonuses_.DMG += value;
          break;
      }
    }
    if (item->ItemSettings->SpecialItemAbility() != SPECIAL_ITEM_ABILITY::None) {
      playerStatBonuses_.SpecialAbilities.push_back(item->ItemSettings->SpecialItemAbility());
    }
  }
}

// The result points into the binding map, so it should not be kept across a change of equipment or
// a new attach. The frame argument is not used.
const BlueprintWithInputAction* PlayerActiveInventory::GetCurrentBlueprint(INPUT_ACTION inputAction,
                                                                           std::int32_t) {
  if (const auto* blueprint = activeBlueprints_.Find(inputAction)) return blueprint;
  // Gathers the bound buttons for the log, for example "Attack, SpecialAbility"; the list is empty
  // when no weapon has been equipped.
  std::string bound;
  for (const auto& [action, blueprint] : activeBlueprints_) {
    bound += (bound.empty() ? "" : ", ") + EnumExt::NameOf(action);
  }
  Log::Error(gameObject().name() + ": Action " + EnumExt::NameOf(inputAction) +
             " is not present in active blueprints (" + bound + ")");
  return nullptr;
}

// Two items may list the same ability twice; only its presence counts here, so duplicates do not
// add up.
bool PlayerActiveInventory::IsSpecialAbilityActive(SPECIAL_ITEM_ABILITY ability) const {
  const auto& list = playerStatBonuses_.SpecialAbilities;
  return std::find(list.begin(), list.end(), ability) != list.end();
}

const CompleteItem* PlayerActiveInventory::ItemIn(ITEM_TYPE slot) const {
  const auto* item = activeSlots_.Find(slot);
  return item != nullptr ? item->get() : nullptr;
}

void PlayerActiveInventory::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(playerReferences);
  map.Remap(playerActiveStats);
}

}  // namespace Vellgard
