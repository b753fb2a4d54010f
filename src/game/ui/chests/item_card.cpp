/*
 * Fills a card's title, pictures and tilt from an item's settings, through references that may be
 * empty; each setter skips a part that is absent. SetItem is the full path and runs the setters in
 * turn, while subclasses also call them one by one for content that is no item. The discovered
 * flag tints the item image here, but for the slot and ribbon it is passed to the sprite registry,
 * which picks the sprite.
 */
#include "game/ui/chests/item_card.h"

#include "engine/object_map.h"
#include "engine/transform.h"
#include "game/game_settings/complete_item.h"
#include "game/game_settings/item_settings.h"
#include "game/game_settings/sprite_registry.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void ItemCard::Start() { Vellgard::OnClick(button, this, &ItemCard::OnClick); }

void ItemCard::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(title);
  map.Remap(itemImage);
  map.Remap(slotImage);
  map.Remap(ribbonImage);
  map.Remap(button);
}

void ItemCard::SetItem(const CompleteItem& item, bool discovered) {
  // The item must carry its settings, as they are dereferenced without a test.
  const ItemSettings& settings = *item.ItemSettings;
  SetTitle(settings.ItemName());
  SetItemImage(settings.UISprite(), discovered);
  SetSlot(settings.Rarity(), discovered);
  SetRibbon(settings.Rarity(), discovered);
  AdjustImageRotation(item.Category);
}

void ItemCard::SetTitle(const std::string& text) {
  if (ui::Label* label = title.Get()) label->SetText(text);
}

void ItemCard::SetItemImage(const std::string& sprite, bool discovered) {
  if (ui::Image* image = itemImage.Get()) {
    image->sprite = sprite;
    image->color = discovered ? originalColor : kUndiscovered;
  }
}

void ItemCard::SetSlot(std::int32_t rarity, bool discovered) {
  const auto registry = SpriteRegistry::Instance();
  ui::Image* image = slotImage.Get();
  if (registry == nullptr || image == nullptr) return;
  // When the registry has no icon for this rarity, the slot keeps the sprite it had.
  if (auto sprite = registry->GetRarityIcon(rarity, discovered)) image->sprite = *sprite;
}

void ItemCard::SetRibbon(std::int32_t rarity, bool discovered) {
  const auto registry = SpriteRegistry::Instance();
  ui::Image* image = ribbonImage.Get();
  if (registry == nullptr || image == nullptr) return;
  if (auto sprite = registry->GetRarityRibbon(rarity, discovered)) image->sprite = *sprite;
}

void ItemCard::AdjustImageRotation(ITEM_TYPE category) {
  ui::Image* image = itemImage.Get();
  if (image == nullptr) return;
  const bool weapon = category == ITEM_TYPE::MAIN_WEAPON || category == ITEM_TYPE::OFF_HAND_WEAPON;
  // Zero is written for other categories too, so a card that showed a weapon before does not keep
  // its tilt.
  image->transform().SetLocalEulerAngles({0, 0, weapon ? -45.0f : 0.0f});
}

void ItemCard::SetSlotAvailability(bool available) {
  if (ui::Image* image = slotImage.Get()) {
    // Only the slot's colour changes, with its alpha halved as well; the item image and ribbon
    // stay as they are.
    image->color = available ? ui::Color{1, 1, 1, 1} : ui::Color{0.5f, 0.5f, 0.5f, 0.5f};
  }
}

void ItemCard::MakeClickable(bool clickable) {
  // CardParts::Face creates the slot with hits off, so such a card takes none through its slot
  // until this is called with true.
  if (ui::Image* image = slotImage.Get()) image->raycastTarget = clickable;
  if (ui::Button* b = button.Get()) b->SetEnabled(false);
}

}  // namespace Vellgard
