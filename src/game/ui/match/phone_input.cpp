/*
 * Offers a steering direction from touch or keyboard and passes the two attack buttons on to the
 * player under local control. Gaining control stores the controller and shows the panel, which
 * redraws the icons and decides on the beginner hints; losing control hides it. A press clears the
 * cues and then goes to the controller, or to the controls help while there is none.
 * WaitForStaminaRegen arms a flag that the next positive stamina report uses up to light the
 * buttons.
 */
#include "game/ui/match/phone_input.h"

#include "base/slog/log.h"
#include "game/game_settings/item_registry.h"
#include "game/network/player_account.h"
#include "game/player/stamina_stat.h"
#include "game/services/i_controls_help.h"
#include "game/ui/match/desktop_controls.h"

namespace Vellgard {

namespace {

constexpr const char* kHighlight = "highlight";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetHighlight(const engine::Ref<engine::Animator>& animator, bool on) {
  if (engine::Animator* a = animator.Get()) a->SetBool(kHighlight, on);
}

}  // namespace

engine::Vector2 PhoneInput::CurrentDirection() const {
  const ui::Joystick* stick = joystick.Get();
  // A held stick wins whatever direction it gives, so the keyboard cannot steer against it. With
  // neither source present the result is a default vector.
  if (stick != nullptr && stick->IsHeld()) return stick->Direction();
  const DesktopControls* keys = desktopControls.Get();
  return keys != nullptr ? keys->Direction() : engine::Vector2{};
}

// Ends the cue that HighlightJoystick starts; both switch the same animator.
void PhoneInput::OnMoved() {
  if (engine::Animator* a = joystickAnimator.Get()) a->SetEnabled(false);
}

// Only arms the flag. The buttons light up later, in OnStaminaRegeneratedOnClientController, and
// arming it twice changes nothing.
void PhoneInput::WaitForStaminaRegen() { isWaitingForStaminaRegen = true; }

void PhoneInput::Initialize() {
  SetIsClosable(false);
  // At once, not at Start: the own player can take control in the frame the scene is built.
  engine::Ref<PhoneInput> self(this);
  // The handlers capture a Ref and look it up on each call, so that a panel that no longer exists
  // can be skipped; a captured raw pointer could not be checked.
  controlGained_ = PlayerControllerClient::OnClientControlGained.Add([self](PlayerControllerClient& player) {
    if (PhoneInput* p = self.Get()) p->OnPlayerSpawned(player);
  });
  controlLost_ = PlayerControllerClient::OnClientControlLost.Add([self] {
    if (PhoneInput* p = self.Get()) p->OnPlayerControlLost();
  });
  staminaRegenerated_ = StaminaStat::OnStaminaRegeneratedOnClientController.Add([self](std::int32_t stamina) {
    if (PhoneInput* p = self.Get()) p->OnStaminaRegeneratedOnClientController(stamina);
  });
  // The icons too: the buttons are drawn when the player spawns, which can come before Start.
  weaponSprites = {};
  // RefreshButtons looks icons up by weapon type, so the list is turned into a map. Testing for
  // the key before Set is what keeps the first entry.
  for (const auto& entry : weaponSpriteList) {
    if (weaponSprites.ContainsKey(entry.WeaponType)) {
      Log::Error("PhoneInput: two icons for one weapon type; the first is kept", LogCategory::UI);
      continue;
    }
    weaponSprites.Set(entry.WeaponType, entry.Sprite);
  }
  PanelSingleton<PhoneInput>::Initialize();
}

// Hides the panel only while no controller is set; an unconditional Hide would undo the Show of a
// spawn that came before Start.
void PhoneInput::Start() {
  // The own player may have spawned in the frame the match scene was built.
  if (controller == nullptr) Hide();
  OnClick(leftButton, this, &PhoneInput::OnClickLeftButton);
  OnClick(rightButton, this, &PhoneInput::OnClickRightButton);
}

std::optional<std::int32_t> PhoneInput::AccountKills() {
  PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account == nullptr || account->PlayerData() == nullptr) return std::nullopt;
  return account->PlayerData()->Kills;
}

void PhoneInput::Show(bool b) {
  PanelSingleton<PhoneInput>::Show(b);
  if (!b) return;
  RefreshButtons();
  const auto kills = AccountKills();
  if (controller == nullptr) {
    ShowJoystick(false);
  } else {
    // Unknown kills count as 0, so the joystick cue also plays while no account is loaded. With
    // kHintKills at 3, a player with 2 kills still gets the cue and one with 3 does not.
    HighlightJoystick(kills.value_or(0) < kHintKills);
  }
  // Unlike the joystick cue, the tap hints keep their present state when the kills are unknown.
  if (kills.has_value()) ShowTaps(*kills < kHintKills);
}

// Draws both buttons from the account's inventory. Without loaded player data they keep what they
// show, while player data without an inventory counts as a default one.
void PhoneInput::RefreshButtons() {
  PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account == nullptr || account->PlayerData() == nullptr) return;
  const auto& data = *account->PlayerData();
  const InventoryDbEntry inventory = data.Inventory.value_or(InventoryDbEntry{});
  ItemRegistry* registry = ItemRegistry::Instance().Get();
  // An empty result means that the item or its settings were not found. A known item whose weapon
  // type has no icon still gives its subtype, with an empty sprite name.
  auto spriteOf = [&](std::int32_t id) -> std::optional<std::pair<std::string, WEAPON_SUB_TYPE>> {
    if (registry == nullptr) return std::nullopt;
    const auto item = registry->GetItem(ITEM_TYPE::MAIN_WEAPON, id);
    if (item == nullptr || item->ItemSettings == nullptr) return std::nullopt;
    const std::string* sprite = weaponSprites.Find(item->ItemSettings->weaponType);
    return std::pair{sprite != nullptr ? *sprite : std::string(), item->ItemSettings->weaponSubCategory};
  };
  const auto main = spriteOf(inventory.MainWeapon);
  if (main.has_value()) {
    if (ui::Image* image = leftButtonImage.Get()) image->sprite = main->first;
  }
  // The button's parent is switched rather than the button, so everything under that parent
  // appears and disappears together.
  engine::GameObject* rightUnit = nullptr;
  if (ui::Button* right = rightButton.Get()) {
    if (right->transform().parent() != nullptr) rightUnit = &right->transform().parent()->gameObject();
  }
  auto setRight = [&](bool shown, const std::string& sprite) {
    if (rightUnit != nullptr) rightUnit->SetActive(shown);
    if (!shown) return;
    if (ui::Image* image = rightButtonImage.Get()) image->sprite = sprite;
  };
  // A two-handed weapon puts its own icon on both buttons, and the off hand is not looked at.
  // Otherwise an off-hand id above 0 shows the right button, even if the item is unknown and the
  // sprite name stays empty.
  if (main.has_value() && main->second == WEAPON_SUB_TYPE::TWO_HANDED) {
    setRight(true, main->first);
  } else if (inventory.OffHandWeapon > 0) {
    const auto off = spriteOf(inventory.OffHandWeapon);
    setRight(true, off.has_value() ? off->first : std::string());
  } else {
    setRight(false, {});
  }
}

void PhoneInput::ShowJoystick(bool b) {
  if (ui::Joystick* stick = joystick.Get()) stick->gameObject().SetActive(b);
}

void PhoneInput::HighlightJoystick(bool b) {
  if (engine::Animator* a = joystickAnimator.Get()) a->SetEnabled(b);
}

void PhoneInput::ShowTaps(bool b) {
  ShowLeftTap(b);
  ShowRightTap(b);
}

void PhoneInput::ShowLeftTap(bool b) {
  for (const auto* part : {&leftButtonTap, &leftButtonTapText, &leftButtonTitleText}) SetActive(*part, b);
  // Kept apart from the objects, so PressButton knows whether the hint is up even when some
  // references are empty.
  leftTapVisible = b;
}

void PhoneInput::ShowRightTap(bool b) {
  for (const auto* part : {&rightButtonTap, &rightButtonTapText, &rightButtonTitleText}) SetActive(*part, b);
  rightTapVisible = b;
}

void PhoneInput::HighlightButtons(bool b) {
  SetHighlight(leftButtonAnimator, b);
  SetHighlight(rightButtonAnimator, b);
}

void PhoneInput::OnClickLeftButton() { PressButton(true); }

void PhoneInput::OnClickRightButton() { PressButton(false); }

// A press puts out the highlight on both buttons but only the tap hint of its own side. This comes
// before the attack is passed on, so it happens with or without a controller.
void PhoneInput::PressButton(bool left) {
  HighlightButtons(false);
  if (left && leftTapVisible) ShowLeftTap(false);
  if (!left && rightTapVisible) ShowRightTap(false);
  if (controller == nullptr) {
    // Over the menu the controls-help panel plays the attacks on the character preview.
    if (ControlsHelp::Get().IsVisible()) ControlsHelp::Get().PlayAttack(left);
    return;
  }
  if (left) {
    controller->OnLeftButtonClicked();
  } else {
    controller->OnRightButtonClicked();
  }
}

// The controller must be stored before Show, which reads it to choose between hiding the joystick
// and giving it the cue.
void PhoneInput::OnPlayerSpawned(PlayerControllerClient& player) {
  controller = engine::Ref<PlayerControllerClient>(&player);
  ShowJoystick(true);
  Show(true);
}

void PhoneInput::OnPlayerControlLost() { Hide(); }

// A report of 0 leaves the flag armed, so the wait goes on. After a failed attack, reports of 0, 1
// and 2 light the buttons at 1 only, because the flag is cleared there.
void PhoneInput::OnStaminaRegeneratedOnClientController(std::int32_t stamina) {
  if (stamina <= 0 || !isWaitingForStaminaRegen) return;
  isWaitingForStaminaRegen = false;
  HighlightButtons(true);
}

void PhoneInput::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<PhoneInput>::RemapReferences(map);
  map.Remap(joystick);
  map.Remap(leftButton);
  map.Remap(rightButton);
  map.Remap(leftButtonAnimator);
  map.Remap(rightButtonAnimator);
  map.Remap(joystickAnimator);
  map.Remap(leftButtonImage);
  map.Remap(rightButtonImage);
  map.Remap(leftButtonTap);
  map.Remap(rightButtonTap);
  map.Remap(leftButtonTapText);
  map.Remap(rightButtonTapText);
  map.Remap(leftButtonTitleText);
  map.Remap(rightButtonTitleText);
  map.Remap(desktopControls);
}

}  // namespace Vellgard
