/*
 * Turns equipment changes into sprites on a player's layers. Awake subscribes to the simulation's
 * first placement and to inventory changes; the latter reach OnEquipChange, which looks up the
 * item, loads its picture and passes both to SetSprite to fill the layers of that slot. The helmet
 * layer has two possible pictures: originalHelmet_ remembers the worn helmet, yorrinRobeOverride_
 * says whether the hood replaces it, and ShowYorrinHood draws the result.
 */
#include "game/player/player_render_manager.h"

#include <algorithm>

#include "base/slog/log.h"
#include "engine/transform.h"
#include "game/game_settings/complete_item.h"
#include "game/game_settings/item_registry.h"
#include "game/player/player_simulation.h"
#include "game/services/i_player_render_feed.h"

namespace Vellgard {

// Read from the head layer by pointer, so the answer follows the last hair that was put on; an
// unset female sprite gives false.
bool PlayerRenderManager::IsFemale() const {
  return headRenderer && femaleHeadSprite != nullptr && headRenderer->sprite() == femaleHeadSprite;
}

void PlayerRenderManager::Awake() {
  engine::Transform* parent = transform().parent();
  if (parent != nullptr && parent->childCount() > 0) {
    // Only the parent's first child is searched for the simulation, so the order of the player
    // object's children matters.
    if (auto* simulation = parent->GetChild(0).gameObject().GetComponent<PlayerSimulation>()) {
      firstPositionSub_ = simulation->OnFirstPositionSet.Add(
          [self = engine::Ref<PlayerRenderManager>(this)](engine::Vector3 position) {
            if (self) self->OnFirstPositionSet(position);
          });
    }
  }
  if (auto* inventory = gameObject().GetComponentInParent<IInventoryChangeSource>()) {
    inventorySub_ = inventory->PlayerInventoryChangedEvent().Add(
        [self = engine::Ref<PlayerRenderManager>(this)](ITEM_TYPE slot, std::int32_t id) {
          if (self) self->OnEquipChange(slot, id);
        });
  }
}

void PlayerRenderManager::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(visualIndicators);
  for (auto* layer :
       {&helmetRenderer, &headRenderer, &torsoRenderer, &shouldersRenderer, &weaponRenderer, &shieldRenderer,
        &offHandWeaponRenderer, &hairRenderer, &beardRenderer, &offHandShieldRenderer}) {
    map.Remap(*layer);
  }
}

void PlayerRenderManager::OnEnable() {
  if (resetOnEnable) ResetPlayerRenderer();
}

void PlayerRenderManager::OnEquipChange(ITEM_TYPE slot, std::int32_t id) {
  // An id of zero or less empties the slot; empty shoulders also end the robe override.
  if (id <= 0) {
    SetSprite(slot, nullptr, nullptr);
    if (slot == ITEM_TYPE::SHOULDERS) {
      yorrinRobeOverride_ = false;
      ShowYorrinHood();
    }
    return;
  }
  auto registry = ItemRegistry::Instance();
  auto item = registry ? registry->GetItem(slot, id) : nullptr;
  if (item == nullptr) {
    // An unknown id leaves the slot showing what it showed before.
    Log::Error("Item " + std::to_string(id) + " not found!");
    return;
  }
  const bool drawn = item->ItemSettings != nullptr && !item->ItemSettings->Sprite().empty();
  SetSprite(slot, item.get(), drawn ? engine::Sprite::Load(item->ItemSettings->Sprite()) : nullptr);
  if (slot == ITEM_TYPE::SHOULDERS) {
    // Any other shoulders item clears the flag, which brings the remembered helmet back.
    yorrinRobeOverride_ = id == YORRIN_ROBE;
    ShowYorrinHood();
  }
}

void PlayerRenderManager::SetSprite(ITEM_TYPE slot, const CompleteItem* item,
                                    std::shared_ptr<const engine::Sprite> sprite) {
  const std::int32_t id = item != nullptr ? item->ID : 0;
  switch (slot) {
    case ITEM_TYPE::BEARD:
      if (id == ItemRegistry::NO_BEARD) {
        Put(beardRenderer, nullptr);
        Enable(beardRenderer, false);
      } else {
        Put(beardRenderer, std::move(sprite));
        Enable(beardRenderer, true);
      }
      break;
    case ITEM_TYPE::HAIR:
      if (item != nullptr && id != ItemRegistry::NO_HAIR) {
        Put(hairRenderer, std::move(sprite));
        const bool female =
            std::find(FEMALE_HAIR_ITEMS.begin(), FEMALE_HAIR_ITEMS.end(), id) != FEMALE_HAIR_ITEMS.end();
        // Hair also picks the head: an id listed in FEMALE_HAIR_ITEMS brings the female one, other
        // hair the male one. Taking hair off leaves the head as it is.
        Put(headRenderer, female ? femaleHeadSprite : maleHeadSprite);
        Enable(hairRenderer, true);
      } else {
        Put(hairRenderer, nullptr);
        Enable(hairRenderer, false);
      }
      break;
    case ITEM_TYPE::HELMET:
      if (id <= 0) sprite = nullptr;
      Put(helmetRenderer, sprite);
      Enable(helmetRenderer, id > 0);
      // Remembered even while the robe is on, so the helmet can return later. The call below then
      // puts the hood back over the sprite just set.
      originalHelmet_ = std::move(sprite);
      ShowYorrinHood();
      break;
    case ITEM_TYPE::SHOULDERS:
      if (id <= 0) sprite = nullptr;
      Put(shouldersRenderer, std::move(sprite));
      Enable(shouldersRenderer, id > 0);
      break;
    case ITEM_TYPE::TORSO:
      Put(torsoRenderer, std::move(sprite));
      break;
    case ITEM_TYPE::MAIN_WEAPON:
      SetHandSprites(weaponRenderer, shieldRenderer, item, std::move(sprite));
      break;
    case ITEM_TYPE::OFF_HAND_WEAPON:
      SetHandSprites(offHandWeaponRenderer, offHandShieldRenderer, item, std::move(sprite));
      break;
    default:
      break;
  }
}

void PlayerRenderManager::SetHandSprites(const engine::Ref<engine::SpriteRenderer>& weapon,
                                         const engine::Ref<engine::SpriteRenderer>& shield,
                                         const CompleteItem* item,
                                         std::shared_ptr<const engine::Sprite> sprite) {
  // Both layers of the hand are emptied first, so changing a sword for a shield leaves no sword
  // behind. An empty hand stops here, with the enabled flags untouched.
  Put(weapon, nullptr);
  Put(shield, nullptr);
  if (item == nullptr || item->ID <= 0) return;
  const bool isShield =
      item->ItemSettings != nullptr && item->ItemSettings->WeaponSubcategory() == WEAPON_SUB_TYPE::SHIELD;
  Put(isShield ? shield : weapon, std::move(sprite));
  Enable(isShield ? shield : weapon, true);
  Enable(isShield ? weapon : shield, false);
}

void PlayerRenderManager::EnableYorrinRobe(bool on) {
  yorrinRobeOverride_ = on;
  ShowYorrinHood();
}

// Has to run after a change to the flag or to originalHelmet_, as neither redraws the layer by
// itself.
void PlayerRenderManager::ShowYorrinHood() {
  Put(helmetRenderer, yorrinRobeOverride_ ? yorrinHoodSprite : originalHelmet_);
}

void PlayerRenderManager::ResetPlayerRenderer() {
  engine::Transform* parent = transform().parent();
  if (parent != nullptr && parent->gameObject().name() == "CharacterPreview") {
    // The preview is only reported; its layers are cleared all the same.
    Log::Error("Resetting the renderer of the character preview", LogCategory::INVENTORY);
  }
  for (const auto* layer : {&helmetRenderer, &shieldRenderer, &offHandWeaponRenderer, &offHandShieldRenderer,
                            &shouldersRenderer, &hairRenderer, &beardRenderer, &weaponRenderer}) {
    // Only the sprites go; the enabled flags stay until the next SetSprite.
    Put(*layer, nullptr);
  }
  Put(headRenderer, maleHeadSprite);
  // Forgotten too, or the next ShowYorrinHood would draw the previous owner's helmet.
  originalHelmet_ = nullptr;
  yorrinRobeOverride_ = false;
}

void PlayerRenderManager::OnFirstPositionSet(engine::Vector3 position) {
  engine::Transform* parent = &transform();
  // Moves the first child, in world space, and leaves this object where it is.
  if (parent->childCount() > 0) parent->GetChild(0).SetPosition(position);
}

void PlayerRenderManager::Put(const engine::Ref<engine::SpriteRenderer>& renderer,
                              std::shared_ptr<const engine::Sprite> sprite) {
  // An unset layer is skipped, so callers need not check which layers exist.
  if (renderer) renderer->SetSprite(std::move(sprite));
}

void PlayerRenderManager::Enable(const engine::Ref<engine::SpriteRenderer>& renderer, bool on) {
  if (renderer && renderer->enabled() != on) renderer->SetEnabled(on);
}

}  // namespace Vellgard
