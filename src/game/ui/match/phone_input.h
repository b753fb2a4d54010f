#pragma once

#include <vector>

#include "engine/animator.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vector2.h"
#include "game/player/player_controller_client.h"
#include "game/ui/match/weapon_type_sprite.h"
#include "game/ui/panel_singleton.h"
#include "tessel/utils/ordered_map.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/joystick.h"

namespace Vellgard {

// The touch controls of a match: the joystick steers, the left button starts the main
// weapon's attack and the right one the second attack. Beginners see tap hints; after an
// attack failed for want of stamina both buttons light up once stamina comes back.
class DesktopControls;

class PhoneInput : public PanelSingleton<PhoneInput> {
 public:
  static constexpr std::int32_t kHintKills = 3;

  std::vector<WEAPON_TYPE_SPRITE> weaponSpriteList;
  engine::Ref<ui::Joystick> joystick;
  engine::Ref<ui::Button> leftButton;
  engine::Ref<ui::Button> rightButton;
  engine::Ref<engine::Animator> leftButtonAnimator;
  engine::Ref<engine::Animator> rightButtonAnimator;
  engine::Ref<engine::Animator> joystickAnimator;
  engine::Ref<ui::Image> leftButtonImage;
  engine::Ref<ui::Image> rightButtonImage;
  engine::Ref<engine::GameObject> leftButtonTap;
  engine::Ref<engine::GameObject> rightButtonTap;
  engine::Ref<engine::GameObject> leftButtonTapText;
  engine::Ref<engine::GameObject> rightButtonTapText;
  engine::Ref<engine::GameObject> leftButtonTitleText;
  engine::Ref<engine::GameObject> rightButtonTitleText;
  // The keyboard's steering, used while the joystick rests.
  engine::Ref<DesktopControls> desktopControls;

  // The joystick's direction while it is held, else the keyboard's; unnormalised.
  engine::Vector2 CurrentDirection() const;
  void OnMoved();
  void WaitForStaminaRegen();

  void Show(bool b) override;
  void OnClickLeftButton();
  void OnClickRightButton();
  void RefreshButtons();
  void ShowJoystick(bool b);
  void HighlightJoystick(bool b);
  void ShowTaps(bool b);
  void ShowLeftTap(bool b);
  void ShowRightTap(bool b);
  void HighlightButtons(bool b);

  bool IsWaitingForStaminaRegen() const { return isWaitingForStaminaRegen; }
  bool LeftTapVisible() const { return leftTapVisible; }
  bool RightTapVisible() const { return rightTapVisible; }
  const engine::Ref<PlayerControllerClient>& Controller() const { return controller; }

 protected:
  void Initialize() override;
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void OnPlayerSpawned(PlayerControllerClient& player);
  void OnPlayerControlLost();
  void OnStaminaRegeneratedOnClientController(std::int32_t stamina);
  void PressButton(bool left);
  // The account's total kills, when a player document is loaded.
  static std::optional<std::int32_t> AccountKills();

  engine::Ref<PlayerControllerClient> controller;
  bool isWaitingForStaminaRegen = false;
  Tessel::Utils::OrderedMap<WEAPON_TYPE, std::string> weaponSprites;
  bool leftTapVisible = false;
  bool rightTapVisible = false;
  engine::Subscription controlGained_;
  engine::Subscription controlLost_;
  engine::Subscription staminaRegenerated_;
};

}  // namespace Vellgard
