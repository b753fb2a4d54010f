/*
 * Draws a small layered portrait by turning item ids into rig sprites from the item registry and
 * putting each on its own image. An id of zero or below hides its layer, and so does an id for
 * which no sprite is found. The hair id also picks the head: hair in the female list brings the
 * female head, other hair the male one.
 */
#include "game/ui/avatar.h"

#include <algorithm>

#include "game/game_settings/item_registry.h"
#include "game/player/player_render_manager.h"

namespace Vellgard {

namespace {

// The item's rig picture (not its menu icon), or nothing.
std::string RigSprite(ITEM_TYPE category, std::int32_t id) {
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  if (registry == nullptr) return {};
  const auto item = registry->GetItem(category, id);
  return item ? item->ItemSettings->Sprite() : std::string();
}

void Hide(const engine::Ref<ui::Image>& image) {
  if (auto* i = image.Get()) i->SetEnabled(false);
}

void ShowSprite(const engine::Ref<ui::Image>& image, const std::string& sprite) {
  ui::Image* i = image.Get();
  if (i == nullptr) return;
  i->sprite = sprite;
  // An item without a rig picture (no beard) draws nothing rather than a blank square.
  i->SetEnabled(!sprite.empty());
}

}  // namespace

// A new image reference has to be added here too, or it is left out of the remapping.
void Avatar::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(headImage);
  map.Remap(hairImage);
  map.Remap(beardImage);
  map.Remap(helmetImage);
}

void Avatar::Set(const InventoryDbEntry& inventory) {
  Set(inventory.Hair, inventory.Beard, inventory.Helmet);
}

void Avatar::Set(std::int32_t hairID, std::int32_t beardID, std::int32_t helmetID) {
  if (hairID <= 0) {
    Hide(hairImage);
  } else {
    ShowSprite(hairImage, RigSprite(ITEM_TYPE::HAIR, hairID));
    // The head is chosen only in this branch; with a hairID of zero or below the head image is
    // left as it was.
    const auto& female = PlayerRenderManager::FEMALE_HAIR_ITEMS;
    SetHead(std::find(female.begin(), female.end(), hairID) != female.end() ? femaleHeadSprite
                                                                            : maleHeadSprite);
  }
  if (beardID <= 0) {
    Hide(beardImage);
  } else {
    ShowSprite(beardImage, RigSprite(ITEM_TYPE::BEARD, beardID));
  }
  if (helmetID <= 0) {
    Hide(helmetImage);
  } else {
    ShowSprite(helmetImage, RigSprite(ITEM_TYPE::HELMET, helmetID));
  }
}

void Avatar::SetHead(const std::string& sprite) { ShowSprite(headImage, sprite); }

}  // namespace Vellgard
