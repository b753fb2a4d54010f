#include "game/ui/inventory/inventory_item_ui.h"

#include "game/game_settings/sprite_registry.h"
#include "game/network/player_account.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/inventory/item_detail.h"
#include "game/ui/on_click.h"
#include "game/ui/pop_up_message.h"

namespace Vellgard {

namespace {

constexpr ui::Color kAvailable{1, 1, 1, 1};
constexpr ui::Color kUnavailable{0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

const UnlockedItemDbEntry* InventoryItemUI::FindUnlocked(ITEM_TYPE slot, std::int32_t id) {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account == nullptr || !account->PlayerData()) return nullptr;
  const ITEM_TYPE stored = slot == ITEM_TYPE::OFF_HAND_WEAPON ? ITEM_TYPE::MAIN_WEAPON : slot;
  for (const auto& entry : account->PlayerData()->UnlockedItems) {
    if (entry.ItemType == static_cast<std::int32_t>(stored) && entry.ItemID == id) return &entry;
  }
  return nullptr;
}

void InventoryItemUI::Start() { Vellgard::OnClick(button, this, &InventoryItemUI::OnClick); }

void InventoryItemUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(titleText);
  map.Remap(itemImage);
  map.Remap(slotImage);
  map.Remap(ribbonImage);
  map.Remap(button);
  map.Remap(upgradeBar);
  map.Remap(equippedGO);
  map.Remap(lockedGO);
  map.Remap(highlightGO);
}

void InventoryItemUI::Set(ITEM_TYPE slot, std::shared_ptr<const CompleteItem> item) {
  Data = std::move(item);
  SlotID = slot;
  state_ = INVENTORY_ITEM_STATE::Locked;
  if (!Data) return;
  const ItemSettings& settings = *Data->ItemSettings;
  const UnlockedItemDbEntry* entry = FindUnlocked(slot, Data->ID);
  const bool discovered = entry != nullptr;

  if (auto* label = titleText.Get()) label->SetText(settings.ItemName());
  if (auto* picture = itemImage.Get()) {
    picture->sprite = settings.UISprite();
    picture->color = discovered ? kAvailable : ui::Color{0.35f, 0.35f, 0.38f, 1};
  }
  if (const SpriteRegistry* sprites = SpriteRegistry::Instance().Get()) {
    if (auto* frame = slotImage.Get())
      frame->sprite = sprites->GetRarityIcon(settings.Rarity(), discovered).value_or("");
    if (auto* ribbon = ribbonImage.Get())
      ribbon->sprite = sprites->GetRarityRibbon(settings.Rarity(), discovered).value_or("");
  }
  SetAvailable(discovered);

  if (discovered) {
    state_ = INVENTORY_ITEM_STATE::Available;
    if (ItemUpgradeBar* bar = upgradeBar.Get()) bar->Set(*entry, settings);
    const InventoryUI* inventory = InventoryUI::Instance().Get();
    if (inventory != nullptr &&
        (inventory->IsItemEquipped(slot, Data->ID) ||
         (slot == ITEM_TYPE::MAIN_WEAPON && inventory->IsItemEquipped(ITEM_TYPE::OFF_HAND_WEAPON, Data->ID))))
      state_ = INVENTORY_ITEM_STATE::Equipped;
  }
  if (auto* marker = equippedGO.Get()) marker->SetActive(IsEquipped());
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  SetHighlight(account != nullptr && account->IsNewOrUpdatedItem(slot, Data->ID));
}

void InventoryItemUI::SetAvailable(bool available) {
  if (auto* overlay = lockedGO.Get()) overlay->SetActive(!available);
  if (auto* frame = slotImage.Get()) frame->color = available ? kAvailable : kUnavailable;
  if (ItemUpgradeBar* bar = upgradeBar.Get())
    bar->Show(available && Data && Data->ItemSettings->IsUpgradable());
}

void InventoryItemUI::OnClick() {
  UiSounds::Get().PlayUIClick(false);
  if (state_ == INVENTORY_ITEM_STATE::Locked) {
    if (PopUpMessage* popup = PopUpMessage::Instance().Get()) popup->SetNShow("Item not discovered yet.");
  } else if (ItemDetail* detail = ItemDetail::Instance().Get()) {
    detail->SetNShow(Data, upgradeBar.Get());
  }
  SetHighlight(false);
}

bool InventoryItemUI::IsHighlighted() const {
  const auto* glow = highlightGO.Get();
  return glow != nullptr && glow->activeSelf();
}

void InventoryItemUI::SetHighlight(bool on) {
  if (auto* glow = highlightGO.Get()) glow->SetActive(on);
}

}  // namespace Vellgard
