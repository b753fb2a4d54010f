#include "game/ui/character_preview.h"

#include <algorithm>
#include <cmath>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/time.h"
#include "game/game_settings/item_registry.h"
#include "game/network/player_account.h"
#include "game/player/game_actions/game_action_enums.h"
#include "ui/rect_transform.h"

namespace Vellgard {

namespace {

ui::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
  auto* go = object.Get();
  return go != nullptr ? go->GetComponent<ui::RectTransform>() : nullptr;
}

void SetLayer(ui::Image* image, const std::string& sprite) {
  if (image == nullptr) return;
  image->sprite = sprite;
  image->SetEnabled(!sprite.empty());
}

// How far and how long a weapon swings forward in the preview.
constexpr float kSwingDistance = 46.0f;
constexpr float kSwingSeconds = 0.3f;

}  // namespace

void CharacterPreview::Start() {
  if (auto* rect = RectOf(content)) originalPosition_ = rect->anchoredPosition;
  if (auto* weapon = mainWeaponImage.Get()) mainWeaponRest_ = weapon->rectTransform().anchoredPosition;
  if (auto* weapon = offHandWeaponImage.Get()) offHandRest_ = weapon->rectTransform().anchoredPosition;
}

void CharacterPreview::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(content);
  for (auto* layer : {&headImage, &torsoImage, &shouldersImage, &beardImage, &hairImage, &helmetImage,
                      &mainWeaponImage, &offHandWeaponImage})
    map.Remap(*layer);
}

void CharacterPreview::Show(bool show) {
  if (auto* go = content.Get()) go->SetActive(show);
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

void CharacterPreview::SetInventory(const InventoryDbEntry& inventory) {
  OnEquipChange(ITEM_TYPE::BEARD, inventory.Beard);
  OnEquipChange(ITEM_TYPE::HAIR, inventory.Hair);
  OnEquipChange(ITEM_TYPE::HELMET, inventory.Helmet);
  OnEquipChange(ITEM_TYPE::MAIN_WEAPON, inventory.MainWeapon);
  OnEquipChange(ITEM_TYPE::OFF_HAND_WEAPON, inventory.OffHandWeapon);
  OnEquipChange(ITEM_TYPE::SHOULDERS, inventory.Shoulders);
  OnEquipChange(ITEM_TYPE::TORSO, inventory.Torso);
}

ui::Image* CharacterPreview::Layer(ITEM_TYPE slot) const {
  switch (slot) {
    case ITEM_TYPE::BEARD:
      return beardImage.Get();
    case ITEM_TYPE::HAIR:
      return hairImage.Get();
    case ITEM_TYPE::HELMET:
      return helmetImage.Get();
    case ITEM_TYPE::MAIN_WEAPON:
      return mainWeaponImage.Get();
    case ITEM_TYPE::OFF_HAND_WEAPON:
      return offHandWeaponImage.Get();
    case ITEM_TYPE::SHOULDERS:
      return shouldersImage.Get();
    case ITEM_TYPE::TORSO:
      return torsoImage.Get();
    default:
      return nullptr;
  }
}

void CharacterPreview::OnEquipChange(ITEM_TYPE slot, std::int32_t id) {
  ui::Image* layer = Layer(slot);
  if (layer == nullptr) return;
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  std::shared_ptr<const CompleteItem> item;
  if (id > 0 && registry != nullptr) item = registry->GetItem(slot, id);
  SetLayer(layer, item ? item->ItemSettings->Sprite() : std::string());
  if (slot == ITEM_TYPE::HAIR && item) {
    const bool female =
        std::find(FEMALE_HAIR_ITEMS.begin(), FEMALE_HAIR_ITEMS.end(), id) != FEMALE_HAIR_ITEMS.end();
    SetLayer(headImage.Get(), female ? femaleHeadSprite : maleHeadSprite);
  }
}

void CharacterPreview::PlayMainAttack() { PlayAttack(INPUT_ACTION::Attack); }

void CharacterPreview::PlayerSecondaryAttack() { PlayAttack(INPUT_ACTION::SpecialAbility); }

void CharacterPreview::PlayAttack(INPUT_ACTION action) {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  if (account == nullptr || !account->PlayerData() || !account->PlayerData()->Inventory ||
      registry == nullptr)
    return;
  const InventoryDbEntry& inventory = *account->PlayerData()->Inventory;
  auto item = registry->GetItem(ITEM_TYPE::MAIN_WEAPON, inventory.MainWeapon);
  if (!item) return;
  if (action == INPUT_ACTION::SpecialAbility &&
      item->ItemSettings->WeaponSubcategory() != WEAPON_SUB_TYPE::TWO_HANDED) {
    if (inventory.OffHandWeapon <= 0) return;
    item = registry->GetItem(ITEM_TYPE::MAIN_WEAPON, inventory.OffHandWeapon);
    if (!item) return;
  }
  const BlueprintWithInputAction* blueprint = nullptr;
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
    if (step.ActionType() != static_cast<std::int32_t>(GAME_ACTION_TYPE::Animation)) continue;
    StartAnimation(step.GetIntParam(0).value_or(0), action == INPUT_ACTION::SpecialAbility);
    attackStarted_ = true;
    return;
  }
}

void CharacterPreview::StartAnimation(std::int32_t animationID, bool mirrored) {
  startedAttack_ = PlayedAnimation{animationID, mirrored};
  StopTask(swing_);
  if (auto* weapon = mainWeaponImage.Get()) weapon->rectTransform().anchoredPosition = mainWeaponRest_;
  if (auto* weapon = offHandWeaponImage.Get()) weapon->rectTransform().anchoredPosition = offHandRest_;
  if (gameObject().activeInHierarchy()) swing_ = StartTask(Swing(mirrored));
}

void CharacterPreview::FixedUpdate() {
  // The attack trigger is held for one fixed frame.
  if (!attackStarted_) return;
  attackStarted_ = false;
  startedAttack_.reset();
}

engine::Task CharacterPreview::Swing(bool offHand) {
  ui::Image* weapon = offHand ? offHandWeaponImage.Get() : mainWeaponImage.Get();
  if (weapon == nullptr) co_return;
  const engine::Ref<ui::Image> held(weapon);
  const ui::Vector2 rest = offHand ? offHandRest_ : mainWeaponRest_;
  const float direction = offHand ? -1.0f : 1.0f;
  float t = 0;
  while (t < kSwingSeconds) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    ui::Image* image = held.Get();
    if (image == nullptr) co_return;
    const float reach = std::sin(std::min(t / kSwingSeconds, 1.0f) * 3.14159265f) * kSwingDistance;
    image->rectTransform().anchoredPosition = {rest.x + direction * reach, rest.y + reach * 0.4f};
  }
  if (ui::Image* image = held.Get()) image->rectTransform().anchoredPosition = rest;
}

}  // namespace Vellgard
