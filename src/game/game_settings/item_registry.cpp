/*
 * Builds the item catalogue from the content lists and answers queries on it. Load fills two views
 * of the same definitions: a flat list in content order, and a map by category and id whose
 * entries also carry compiled blueprints. Off-hand queries are redirected to the main-weapon
 * entries, since both hands share one set. The loaded flag, which GetItem checks, is class-wide,
 * while the two views belong to the instance. Price look-ups use constant tables and need no
 * loading.
 */
#include "game/game_settings/item_registry.h"

#include <string>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/console.h"
#include "game/game_settings/content_library.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/services/i_item_catalogue.h"

namespace Vellgard {
namespace {

// The account's and the challenges' look-ups, answered by the registered catalogue.
class RegistryItemCatalogue final : public IItemCatalogue {
 public:
  // Discards the item: the visible effect is the error line that GetItem writes when it finds
  // nothing. Without a registry instance it does nothing.
  void LookUp(ITEM_TYPE category, std::int32_t id) override {
    if (engine::Ref<ItemRegistry> registry = ItemRegistry::Instance(); registry != nullptr) {
      registry->GetItem(category, id);
    }
  }
};

ITEM_TYPE CatalogueCategory(ITEM_TYPE slot) {
  return slot == ITEM_TYPE::OFF_HAND_WEAPON ? ITEM_TYPE::MAIN_WEAPON : slot;
}

}  // namespace

// Empties both views first, so a repeated load does not add to the old entries. The action list is
// initialised before the loop because AddBlueprintToItem fetches compiled blueprints from it.
void ItemRegistry::Load() {
  dictionary_.Clear();
  allItems_.clear();
  GameActionListRegistry::Init();
  std::shared_ptr<const AllItemSettings> lists = allItemList;
  if (!lists) {
    const ContentLibrary* content = ContentLibrary::Default();
    if (content == nullptr) return;
    lists = content->items;
  }
  for (const auto& list : lists->Items) {
    for (const auto& settings : list->Items) {
      allItems_.push_back(settings);
      ItemsById& items = dictionary_[settings->category];
      auto item = std::make_shared<CompleteItem>(settings->category, settings->id, settings,
                                                 std::vector<BlueprintWithInputAction>{});
      // Ids need to be unique within a category only: a torso 40 can stand beside main weapon 40.
      // A duplicate ends the load before the flag, the catalogue registration and the event.
      if (!items.TryAdd(settings->id, item)) {
        Log::Error("Item " + EnumExt::NameOf(settings->category) + " " + std::to_string(settings->id) +
                   " is defined twice; the catalogue is not loaded");
        return;
      }
      // The item must already be in the map, because AddBlueprintToItem finds it again by category
      // and id.
      if (settings->attackBlueprint) {
        AddBlueprintToItem({settings->category, settings->id, settings->attackBlueprint->id,
                            static_cast<std::int32_t>(INPUT_ACTION::Attack)});
      }
      if (settings->specialAbilityBlueprint) {
        AddBlueprintToItem({settings->category, settings->id, settings->specialAbilityBlueprint->id,
                            static_cast<std::int32_t>(INPUT_ACTION::SpecialAbility)});
      }
    }
  }
  isLoaded_ = true;
  // Only the current singleton answers for the catalogue. It is registered before the event, so
  // listeners can already use it.
  if (Instance().Get() == this) ItemCatalogue::Set(std::make_shared<RegistryItemCatalogue>());
  OnItemRegistryLoaded.Invoke();
}

// The same instance test as in Load keeps a surplus component from removing the catalogue of the
// current one.
void ItemRegistry::OnDestroy() {
  if (Instance().Get() == this) ItemCatalogue::Reset();
}

// Appends to the item's blueprints without looking for an equal one, so a second call with the
// same entry adds a second copy. If the blueprint, category or item is not found, it writes a
// console error and changes nothing.
void ItemRegistry::AddBlueprintToItem(const ItemBlueprintDbEntry& entry) {
  std::shared_ptr<const GameActionBlueprint> blueprint =
      GameActionListRegistry::GetBlueprint(entry.BlueprintID);
  if (!blueprint) {
    engine::Console::Error("Blueprint not found");
    return;
  }
  ItemsById* items = dictionary_.Find(entry.ItemCategory);
  if (items == nullptr) {
    engine::Console::Error("Item id " + EnumExt::NameOf(entry.ItemCategory) + " does not exist!");
    return;
  }
  std::shared_ptr<CompleteItem>* item = items->Find(entry.ItemID);
  if (item == nullptr) {
    engine::Console::Error("Item id " + EnumExt::NameOf(entry.ItemCategory) + " " +
                           std::to_string(entry.ItemID) + " does not exist!");
    return;
  }
  const bool twoHanded = (*item)->ItemSettings->weaponSubCategory == WEAPON_SUB_TYPE::TWO_HANDED;
  (*item)->Blueprints.emplace_back(std::move(blueprint), entry.ItemBlueprintType, twoHanded, entry.ItemID);
}

std::shared_ptr<const CompleteItem> ItemRegistry::GetItem(ITEM_TYPE category, std::int32_t id) const {
  if (!isLoaded_) {
    Log::Error("ItemRegistry not loaded yet!");
    return nullptr;
  }
  // Off-hand weapon 40 is thus looked up as main weapon 40, and the error line below names the
  // main-weapon category.
  const ITEM_TYPE catalogueCategory = CatalogueCategory(category);
  if (const ItemsById* items = dictionary_.Find(catalogueCategory); items != nullptr) {
    if (const std::shared_ptr<CompleteItem>* item = items->Find(id); item != nullptr) return *item;
  }
  Log::Error("Item settings missing for " + EnumExt::NameOf(catalogueCategory) + ": " + std::to_string(id));
  return nullptr;
}

// The pointer refers into the registry's own map, so it must not be kept across a Load. Null means
// that the category has no items.
const ItemRegistry::ItemsById* ItemRegistry::SlotItems(ITEM_TYPE slot) const {
  const ItemsById* items = dictionary_.Find(CatalogueCategory(slot));
  if (items == nullptr) Log::Error("Equipment slot " + EnumExt::NameOf(slot) + "not found!");
  return items;
}

ItemRegistry::ItemList ItemRegistry::GetItemsForEquipmentSlot(ITEM_TYPE slot) const {
  ItemList list;
  if (const ItemsById* items = SlotItems(slot); items != nullptr) {
    for (const auto& [id, item] : *items) {
      if (item->ItemSettings->rarity > 0) list.push_back(item);
    }
  }
  return list;
}

ItemRegistry::ItemList ItemRegistry::GetItemsForWeaponType(WEAPON_TYPE weaponType, ITEM_TYPE slot) const {
  ItemList list;
  if (const ItemsById* items = SlotItems(slot); items != nullptr) {
    for (const auto& [id, item] : *items) {
      const ItemSettings& settings = *item->ItemSettings;
      if (settings.weaponType != weaponType) continue;
      // Tests the slot as asked, not the redirected category; otherwise two-handed weapons would
      // vanish from the main-hand list too.
      if (slot == ITEM_TYPE::OFF_HAND_WEAPON && settings.weaponSubCategory == WEAPON_SUB_TYPE::TWO_HANDED)
        continue;
      if (settings.rarity > 0) list.push_back(item);
    }
  }
  return list;
}

// Scans in list order, so when several items share a blueprint the first one wins. Finding none is
// no error and gives null.
std::shared_ptr<const ItemSettings> ItemRegistry::FindWeaponForBlueprint(std::int32_t blueprintID) const {
  for (const auto& settings : allItems_) {
    if ((settings->attackBlueprint && settings->attackBlueprint->id == blueprintID) ||
        (settings->specialAbilityBlueprint && settings->specialAbilityBlueprint->id == blueprintID)) {
      return settings;
    }
  }
  return nullptr;
}

// Beard and hair can be swapped but not removed, and the default torso and main weapon stay on as
// the fallback.
bool ItemRegistry::IsUnequipabble(ITEM_TYPE category, std::int32_t itemID) {
  switch (category) {
    case ITEM_TYPE::BEARD:
    case ITEM_TYPE::HAIR:
      return false;
    case ITEM_TYPE::TORSO:
      return itemID != DEFAULT_TORSO;
    case ITEM_TYPE::MAIN_WEAPON:
      return itemID != DEFAULT_MAIN_WEAPON;
    default:
      return true;
  }
}

std::int32_t ItemRegistry::PriceLookup(const std::array<std::array<std::int32_t, 8>, 3>& table,
                                       std::int32_t rarity, std::int32_t level) {
  // Level 8 is the last with a next step, so a higher level gives -1 without an error line, even
  // with a bad rarity. In the card table, rarity 2 at level 3 reads row 1, column 2: 50.
  if (level > 8) return -1;
  if (rarity < 1 || rarity > 3 || level < 1) {
    Log::Error("Invalid card: " + std::to_string(rarity) + " - level: " + std::to_string(level));
    return -1;
  }
  return table[static_cast<std::size_t>(rarity - 1)][static_cast<std::size_t>(level - 1)];
}

std::int32_t ItemRegistry::GetCardsNeededForUpgrade(std::int32_t rarity, std::int32_t level) {
  return PriceLookup(CARDS_NEEDED_FOR_UPGRADE, rarity, level);
}

std::int32_t ItemRegistry::GetCoinsNeededForUpgrade(std::int32_t rarity, std::int32_t level) {
  return PriceLookup(COINS_NEEDED_FOR_UPGRADE, rarity, level);
}

}  // namespace Vellgard
