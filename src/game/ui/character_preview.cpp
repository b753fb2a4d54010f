/*
 * Dresses, moves and animates the menu's character. Start stores the resting position and wraps
 * the animator in a controller, which stays null without an animator. An attack request leads from
 * the account's equipped weapon through the item registry to the blueprint for that input, whose
 * first animation step is started on the controller. attackStarted_ then tells the next
 * FixedUpdate to end the attack.
 */
#include "game/ui/character_preview.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "game/game_settings/item_registry.h"
#include "game/network/player_account.h"
#include "game/player/game_actions/game_action_enums.h"
#include "ui/rect_transform.h"

namespace Vellgard {

namespace {

// Null both when the reference is empty and when the object has no RectTransform; callers treat
// the two alike.
ui::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
  auto* go = object.Get();
  return go != nullptr ? go->GetComponent<ui::RectTransform>() : nullptr;
}

}  // namespace

void CharacterPreview::Start() {
  // Read at start, before MoveTo is used; otherwise RestoreOriginalPosition would return to a
  // moved place.
  if (auto* rect = RectOf(content)) originalPosition_ = rect->anchoredPosition;
  if (engine::Animator* a = animator.Get())
    animationController_ = std::make_unique<AnimationController>(*a, nullptr);
}

// Covers each Ref member of the class; a new one needs its own line here to be remapped too.
void CharacterPreview::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(content);
  map.Remap(body);
  map.Remap(renderManager);
  map.Remap(animator);
}

void CharacterPreview::Show(bool show) {
  if (auto* go = content.Get()) go->SetActive(show);
  if (auto* go = body.Get()) go->SetActive(show);
}

bool CharacterPreview::IsShown() const {
  const auto* go = content.Get();
  return go != nullptr && go->activeSelf();
}

void CharacterPreview::RestoreOriginalPosition() { MoveTo(originalPosition_); }

void CharacterPreview::MoveTo(ui::Vector2 position) {
  if (auto* rect = RectOf(content)) rect->anchoredPosition = position;
}

ui::Vector2 CharacterPreview::Position() const {
  const auto* rect = RectOf(content);
  return rect != nullptr ? rect->anchoredPosition : ui::Vector2{};
}

// Slots are sent even when their id is 0, so an item that was taken off also disappears from the
// body.
void CharacterPreview::SetInventory(const InventoryDbEntry& inventory) {
  OnEquipChange(ITEM_TYPE::BEARD, inventory.Beard);
  OnEquipChange(ITEM_TYPE::HAIR, inventory.Hair);
  OnEquipChange(ITEM_TYPE::HELMET, inventory.Helmet);
  OnEquipChange(ITEM_TYPE::MAIN_WEAPON, inventory.MainWeapon);
  OnEquipChange(ITEM_TYPE::OFF_HAND_WEAPON, inventory.OffHandWeapon);
  OnEquipChange(ITEM_TYPE::SHOULDERS, inventory.Shoulders);
  OnEquipChange(ITEM_TYPE::TORSO, inventory.Torso);
}

void CharacterPreview::OnEquipChange(ITEM_TYPE slot, std::int32_t id) {
  if (PlayerRenderManager* manager = renderManager.Get()) manager->OnEquipChange(slot, id);
}

void CharacterPreview::PlayMainAttack() { PlayAttack(INPUT_ACTION::Attack); }

void CharacterPreview::PlayerSecondaryAttack() { PlayAttack(INPUT_ACTION::SpecialAbility); }

void CharacterPreview::PlayAttack(INPUT_ACTION action) {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  // The order matters: each test guards the dereference in the next one, and all of them guard the
  // inventory reference below.
  if (account == nullptr || !account->PlayerData() || !account->PlayerData()->Inventory ||
      registry == nullptr)
    return;
  const InventoryDbEntry& inventory = *account->PlayerData()->Inventory;
  auto item = registry->GetItem(ITEM_TYPE::MAIN_WEAPON, inventory.MainWeapon);
  if (!item) return;
  // A two-handed main weapon supplies its own special attack. With any other, the off-hand weapon
  // supplies it, so a one-handed weapon with OffHandWeapon 0 plays nothing.
  if (action == INPUT_ACTION::SpecialAbility &&
      item->ItemSettings->WeaponSubcategory() != WEAPON_SUB_TYPE::TWO_HANDED) {
    if (inventory.OffHandWeapon <= 0) return;
    item = registry->GetItem(ITEM_TYPE::MAIN_WEAPON, inventory.OffHandWeapon);
    if (!item) return;
  }
  const BlueprintWithInputAction* blueprint = nullptr;
  // The first blueprint bound to the action is used, even if others follow.
  for (const auto& candidate : item->Blueprints) {
    if (candidate.InputAction == static_cast<std::int32_t>(action)) {
      blueprint = &candidate;
      break;
    }
  }
  if (blueprint == nullptr || !blueprint->Blueprint) {
    Log::Error("MainInputAction not set for main weapon " + EnumExt::NameOf(item->Category) + ": " +
                   std::to_string(item->ID),
               LogCategory::UI);
    return;
  }
  for (const auto& step : blueprint->Blueprint->GameActions) {
    // Only the first animation step is played; steps of other types are passed over. A blueprint
    // without one leaves attackStarted_ unset.
    if (step.ActionType() != static_cast<std::int32_t>(GAME_ACTION_TYPE::Animation)) continue;
    // A step without its first parameter starts animation 0. The second argument is true for the
    // special ability.
    if (animationController_)
      animationController_->StartAnimation(step.GetIntParam(0).value_or(0),
                                           action == INPUT_ACTION::SpecialAbility);
    attackStarted_ = true;
    return;
  }
}

void CharacterPreview::FixedUpdate() {
  // The body's animator moves by one network frame per fixed frame, as a player's does; the
  // attack trigger is held for one of them.
  if (animationController_) animationController_->Update();
  // Tested after Update, so the controller has advanced once with the attack on before StopAttack
  // ends it.
  if (!attackStarted_) return;
  attackStarted_ = false;
  if (animationController_) animationController_->StopAttack();
}

}  // namespace Vellgard
