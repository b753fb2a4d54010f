/*
 * Fills a chest's shop tile from its settings and opens the chest's detail popup on a tap.
 * Set(chest) stores the settings and hands over to Set(), which writes price, name and images; the
 * slot and ribbon images are reused, while the chest picture is a child object rebuilt on each
 * call.
 */
#include "game/ui/shop/treasure_buy_entry.h"

#include "engine/objects.h"
#include "game/game_settings/treasure_registry.h"
#include "game/game_settings/treasure_settings.h"
#include "game/ui/shop/treasure_chest_detail.h"
#include "ui/widget_builder.h"

namespace Vellgard {

void TreasureBuyEntry::Set(std::shared_ptr<const TreasureSettings> chest) {
  treasure = std::move(chest);
  Set();
}

void TreasureBuyEntry::Set() {
  // A chest that is already set wins over treasureID, and ids of 0 or below are not looked up. A
  // found chest is kept, so later calls skip the registry; after a failed lookup the next call
  // tries again.
  if (treasure == nullptr && treasureID > 0) {
    if (const auto registry = TreasureRegistry::Instance()) treasure = registry->GetTreasure(treasureID);
  }
  if (treasure == nullptr) return;
  SetPrice(treasure->cost);
  SetName(treasure->treasureName);
  SetItemTemplate(treasure->shopTemplate);
  SetSlotImage(treasure->slotSprite);
  SetRibbonImage(treasure->ribbonSprite);
}

void TreasureBuyEntry::SetItemTemplate(const std::string& picture) {
  if (currentGO != nullptr) engine::Destroy(currentGO);
  // Cleared before the parent check, so the early return leaves no reference to the destroyed
  // picture.
  currentGO = nullptr;
  engine::Transform* parent = itemT.Get();
  if (parent == nullptr) return;
  auto& image = ui::build::Picture("Chest", parent->gameObject(), ui::Placement::Stretch(), picture);
  image.preserveAspect = true;
  // The picture stretches over its parent; not being a raycast target, it lets taps through.
  image.raycastTarget = false;
  currentGO = engine::Ref<engine::GameObject>(&image.gameObject());
}

void TreasureBuyEntry::SetSlotImage(const std::string& sprite) {
  if (ui::Image* image = slotImage.Get()) image->sprite = sprite;
}

void TreasureBuyEntry::SetRibbonImage(const std::string& sprite) {
  if (ui::Image* image = ribbonImage.Get()) image->sprite = sprite;
}

void TreasureBuyEntry::OnClick() {
  InGameBuyEntry::OnClick();
  if (const auto detail = TreasureChestDetail::Instance(); detail != nullptr && treasure != nullptr) {
    detail->SetNShow(treasure);
  }
}

}  // namespace Vellgard
