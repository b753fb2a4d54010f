#include "game/ui/inventory/item_detail.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/sprite_registry.h"
#include "game/network/player_account.h"
#include "game/ui/character_ui.h"
#include "game/ui/confirmation_pop_up.h"
#include "game/ui/inventory/equip_pop_up_message.h"
#include "game/ui/inventory/inventory_subcategory_ui.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/number_text.h"

namespace Vellgard {

namespace {

constexpr std::int32_t kTopLevel = ItemRegistry::MAX_UPGRADE_LEVEL;

void SetActive(const engine::Ref<ui::Button>& button, bool active) {
  if (auto* b = button.Get()) b->gameObject().SetActive(active);
}

bool IsEquippedAnywhere(const CompleteItem& item) {
  const InventoryUI* inventory = InventoryUI::Instance().Get();
  if (inventory == nullptr) return false;
  return inventory->IsItemEquipped(item.Category, item.ID) ||
         (item.Category == ITEM_TYPE::MAIN_WEAPON &&
          inventory->IsItemEquipped(ITEM_TYPE::OFF_HAND_WEAPON, item.ID));
}

}  // namespace

std::int32_t ItemDetail::NextStatGain(std::int32_t level, std::int32_t modifier) {
  if (level >= kTopLevel) return 0;
  return ItemSettings::GetModifierForLevel(level + 1, modifier) -
         ItemSettings::GetModifierForLevel(level, modifier);
}

void ItemDetail::Start() {
  OnClick(secondaryCloseButton, this, &ItemDetail::OnClickClose);
  OnClick(equipButton, this, &ItemDetail::OnClickEquip);
  OnClick(unequipButton, this, &ItemDetail::OnClickUnequip);
  OnClick(upgradeButton, this, &ItemDetail::OnClickUpgrade);
}

void ItemDetail::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<ItemDetail>::RemapReferences(map);
  map.Remap(secondaryCloseButton);
  map.Remap(titleTxt);
  map.Remap(typeTxt);
  map.Remap(descriptionTxt);
  map.Remap(inventoryItem);
  map.Remap(equipButton);
  map.Remap(unequipButton);
  map.Remap(upgradeButton);
  map.Remap(hpStat);
  map.Remap(speedStat);
  map.Remap(dmgStat);
  map.Remap(attacksUI);
  map.Remap(specialAbilityUI);
  map.Remap(runeNeededTxt);
  map.Remap(originalUpgradeBar_);
}

void ItemDetail::Show(bool show) {
  PanelSingleton<ItemDetail>::Show(show);
  const EquipPopUpMessage* choice = EquipPopUpMessage::Instance().Get();
  if (choice != nullptr && choice->IsVisible()) return;
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->ShowPreview(!show);
}

void ItemDetail::ResetStats() {
  for (const auto* stat : {&hpStat, &speedStat, &dmgStat})
    if (StatDetailEntry* line = stat->Get()) line->Hide();
}

void ItemDetail::SetNShow(std::shared_ptr<const CompleteItem> item, ItemUpgradeBar* upgradeBar) {
  if (!item) return;
  const UnlockedItemDbEntry* entry = InventoryItemUI::FindUnlocked(item->Category, item->ID);
  if (entry == nullptr) {
    Log::Error("Item not unlocked yet!", LogCategory::UI);
    return;
  }
  currentItem = std::move(item);
  itemInstance = *entry;
  const ItemSettings& settings = *currentItem->ItemSettings;

  ResetStats();
  if (AttacksUI* attacks = attacksUI.Get()) attacks->Hide();
  if (SpecialAbilityUI* ability = specialAbilityUI.Get()) ability->Hide();

  const std::string* slotName = InventorySubcategoryUI::ITEM_TYPE_NAMES().Find(currentItem->Category);
  const ui::Color rarityColor = SpriteRegistry::Instance() != nullptr
                                    ? SpriteRegistry::Instance()->GetRarityColor(settings.Rarity())
                                    : ui::Color::White();
  if (auto* label = titleTxt.Get()) {
    label->SetText(settings.ItemName());
    label->color = rarityColor;
  }
  if (auto* label = typeTxt.Get()) {
    label->SetText(EnumExt::NameOf(static_cast<ITEM_RARITY>(settings.Rarity())) + " " +
                   (slotName != nullptr ? *slotName : std::string()));
    label->color = rarityColor;
  }
  if (auto* label = descriptionTxt.Get()) label->SetText(settings.Description());
  if (InventoryItemUI* card = inventoryItem.Get()) card->Set(currentItem->Category, currentItem);

  const bool equipped = IsEquippedAnywhere(*currentItem);
  SetActive(equipButton, !equipped);
  SetActive(unequipButton, equipped && ItemRegistry::IsUnequipabble(currentItem->Category, currentItem->ID));

  const std::int32_t level = itemInstance.Level;
  if (settings.IsUpgradable()) {
    if (auto* label = runeNeededTxt.Get()) {
      NumberText::SetText(*label,
                          level > 8 ? 0 : ItemRegistry::GetCoinsNeededForUpgrade(settings.Rarity(), level));
    }
    SetActive(upgradeButton, true);
    if (auto* button = upgradeButton.Get()) button->SetInteractable(level < kTopLevel);
    if (upgradeBar == nullptr) {
      if (ItemUpgradeBar* remembered = originalUpgradeBar_.Get()) remembered->Set(itemInstance, settings);
    } else {
      originalUpgradeBar_ = engine::Ref<ItemUpgradeBar>(upgradeBar);
    }
    for (const StatModifier& modifier : settings.StatModifiers()) {
      const engine::Ref<StatDetailEntry>* line = modifier.Stat == STAT::HP      ? &hpStat
                                                 : modifier.Stat == STAT::Speed ? &speedStat
                                                                                : &dmgStat;
      if (StatDetailEntry* stat = line->Get())
        stat->SetNShow(ItemSettings::GetModifierForLevel(level, modifier.Modifier),
                       NextStatGain(level, modifier.Modifier));
    }
    if (AttacksUI* attacks = attacksUI.Get()) attacks->SetNShow(settings, level, level < kTopLevel);
    if (settings.SpecialItemAbility() != SPECIAL_ITEM_ABILITY::None) {
      if (SpecialAbilityUI* ability = specialAbilityUI.Get())
        ability->SetNShow(settings.SpecialItemAbility());
    }
  } else {
    SetActive(upgradeButton, false);
  }
  Show(true);
}

void ItemDetail::OnClickEquip() {
  InventoryUI* inventory = InventoryUI::Instance().Get();
  if (inventory != nullptr && currentItem) {
    const ItemSettings& settings = *currentItem->ItemSettings;
    if (currentItem->Category != ITEM_TYPE::MAIN_WEAPON &&
        currentItem->Category != ITEM_TYPE::OFF_HAND_WEAPON) {
      inventory->EnableInventoryItemOnServer(currentItem->Category, currentItem);
    } else if (settings.WeaponSubcategory() == WEAPON_SUB_TYPE::TWO_HANDED) {
      inventory->EnableInventoryItemOnServer(ITEM_TYPE::MAIN_WEAPON, currentItem);
    } else if (EquipPopUpMessage* choice = EquipPopUpMessage::Instance().Get()) {
      choice->currentItem = currentItem;
      choice->Show(true);
    }
  }
  Hide();
}

void ItemDetail::OnClickUnequip() {
  InventoryUI* inventory = InventoryUI::Instance().Get();
  if (inventory != nullptr && currentItem) {
    if (currentItem->Category != ITEM_TYPE::MAIN_WEAPON &&
        currentItem->Category != ITEM_TYPE::OFF_HAND_WEAPON) {
      inventory->EquipEmpty(currentItem->Category);
    } else if (inventory->IsItemEquipped(ITEM_TYPE::OFF_HAND_WEAPON, currentItem->ID)) {
      inventory->EquipEmpty(ITEM_TYPE::OFF_HAND_WEAPON);
    } else {
      inventory->EquipEmpty(ITEM_TYPE::MAIN_WEAPON);
    }
  }
  Hide();
}

void ItemDetail::OnClickUpgrade() {
  if (!currentItem) return;
  const ItemSettings& settings = *currentItem->ItemSettings;
  const std::int32_t coins = ItemRegistry::GetCoinsNeededForUpgrade(settings.Rarity(), itemInstance.Level);
  const std::int32_t cards = ItemRegistry::GetCardsNeededForUpgrade(settings.Rarity(), itemInstance.Level);
  ConfirmationPopUp* confirm = ConfirmationPopUp::Instance().Get();
  if (itemInstance.Count < cards) {
    if (confirm != nullptr) confirm->ShowInsufficientCards();
    return;
  }
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  const auto* player = account != nullptr ? account->PlayerData().get() : nullptr;
  if (player == nullptr || !player->Funds || player->Funds->Coins < coins) {
    if (confirm != nullptr) confirm->ShowInsufficientGold();
    return;
  }
  if (InventoryUI* inventory = InventoryUI::Instance().Get())
    inventory->UpgradeItemOnServer(itemInstance, settings);
}

}  // namespace Vellgard
