#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "game/game_settings/complete_item.h"
#include "game/game_settings/item_settings.h"
#include "game/system/singleton.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

// The item catalogue: every item definition, loaded once when the component starts, joined
// with the compiled blueprints of its buttons; also the upgrade price tables.
class ItemRegistry : public Singleton<ItemRegistry> {
 public:
  static constexpr std::int32_t MAX_UPGRADE_LEVEL = 9;
  static constexpr std::int32_t NO_BEARD = 5;
  static constexpr std::int32_t NO_HAIR = 16;
  static constexpr std::int32_t DEFAULT_BEARD = 5;
  static constexpr std::int32_t DEFAULT_TORSO = 4;
  static constexpr std::int32_t DEFAULT_MAIN_WEAPON = 40;
  static constexpr std::int32_t DEFAULT_OFF_WEAPON = 11;

  // Per rarity 1 to 3, the price of each step from level k to k + 1 (entry k - 1).
  static constexpr std::array<std::array<std::int32_t, 8>, 3> CARDS_NEEDED_FOR_UPGRADE = {{
      {20, 40, 80, 160, 300, 400, 600, 1000},
      {10, 20, 50, 100, 200, 400, 500, 750},
      {1, 2, 4, 10, 20, 40, 50, 100},
  }};
  static constexpr std::array<std::array<std::int32_t, 8>, 3> COINS_NEEDED_FOR_UPGRADE = {{
      {150, 400, 900, 1500, 2500, 5000, 10000, 25000},
      {150, 400, 900, 1500, 2500, 5000, 10000, 250000},
      {150, 400, 900, 1500, 2500, 5000, 10000, 250000},
  }};

  using ItemsById = Tessel::Utils::OrderedMap<std::int32_t, std::shared_ptr<CompleteItem>>;
  using ItemList = std::vector<std::shared_ptr<const CompleteItem>>;

  // The root of all item lists; set by the scene or a test, else the content files' lists.
  std::shared_ptr<const AllItemSettings> allItemList;

  static bool IsLoaded() { return isLoaded_; }
  static inline engine::Event<> OnItemRegistryLoaded;

  const std::vector<std::shared_ptr<const ItemSettings>>& AllItems() const { return allItems_; }
  void SetAllItems(std::vector<std::shared_ptr<const ItemSettings>> items) { allItems_ = std::move(items); }
  const Tessel::Utils::OrderedMap<ITEM_TYPE, ItemsById>& EquipmentItemDictionary() const {
    return dictionary_;
  }

  // OFF_HAND_WEAPON is answered from MAIN_WEAPON. Nothing (with an error line) for an item the
  // catalogue lacks, or before loading.
  std::shared_ptr<const CompleteItem> GetItem(ITEM_TYPE category, std::int32_t id) const;
  ItemList GetItemsForEquipmentSlot(ITEM_TYPE slot) const;
  ItemList GetItemsForWeaponType(WEAPON_TYPE weaponType, ITEM_TYPE slot) const;
  std::shared_ptr<const ItemSettings> FindWeaponForBlueprint(std::int32_t blueprintID) const;
  void AddBlueprintToItem(const ItemBlueprintDbEntry& entry);

  static bool IsUnequipabble(ITEM_TYPE category, std::int32_t itemID);
  static std::int32_t GetCardsNeededForUpgrade(std::int32_t rarity, std::int32_t level);
  static std::int32_t GetCoinsNeededForUpgrade(std::int32_t rarity, std::int32_t level);

  // Loads the catalogue; Start calls it.
  void Load();
  // Forgets that a catalogue was loaded, so that another content set can load (tests).
  static void Unload() { isLoaded_ = false; }

 protected:
  void Start() override { Load(); }
  void OnDestroy() override;

 private:
  static std::int32_t PriceLookup(const std::array<std::array<std::int32_t, 8>, 3>& table,
                                  std::int32_t rarity, std::int32_t level);
  const ItemsById* SlotItems(ITEM_TYPE slot) const;

  static inline bool isLoaded_ = false;
  std::vector<std::shared_ptr<const ItemSettings>> allItems_;
  Tessel::Utils::OrderedMap<ITEM_TYPE, ItemsById> dictionary_;
};

}  // namespace Vellgard
