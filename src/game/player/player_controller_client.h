#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/vector2.h"
#include "engine/vector3.h"
#include "game/player/player_controller.h"

namespace platform {
class StoredSettings;
}

namespace Vellgard {

// The player this client controls: reads the joystick each rendered frame, sends one command
// per simulation frame, predicts by running the step for every first execution and replay, and
// takes the server's pose and stamina when a result arrives.
class PlayerControllerClient : public PlayerController {
 public:
  static constexpr const char* HAS_USED_MAIN_WEAPON_PREFS_KEY = "awefawefhasUsedMainWeaponefgawefawe";
  static constexpr const char* HAS_USED_OFF_WEAPON_PREFS_KEY = "awefawehasUsedOffHandWeapongawegaweg";
  static constexpr const char* HAS_MOVED_PREFS_KEY = "awefawehasUsmovedaaweedOffHandWeapongawegaweg";
  static constexpr std::int32_t PACKET_LOSS_HIDE_FRAMES = 200;

  // The local player's attach and detach, and its gain and loss of control: the match's
  // interface, audio and cameras listen.
  static inline engine::Event<PlayerControllerClient&> OnClientAttached;
  static inline engine::Event<> OnClientDetached;
  static inline engine::Event<PlayerControllerClient&> OnClientControlGained;
  static inline engine::Event<> OnClientControlLost;
  static inline engine::Event<TEAM> OnClientTeamSet;
  static inline TEAM ClientTeam = TEAM::None;
  static inline engine::Vector3 lastPos;
  static inline bool LastPosSet = false;

  PlayerControllerClient() = default;
  PlayerControllerClient(const PlayerControllerClient& other) : PlayerController(other) {}

  // Where the first-use marks are kept; unset, they read as not set and are not stored.
  static void SetSettings(platform::StoredSettings* settings);
  static bool HasUsedMainWeapon();
  static void SetHasUsedMainWeapon(bool);
  static bool HasUsedOffWeapon();
  static void SetHasUsedOffWeapon(bool);
  static bool HasMoved();
  static void SetHasMoved(bool);

  void Update() override;

  void Attached() override;
  void Detached() override;
  void SimulateController() override;
  void ControlGained() override;
  void ControlLost() override;
  void ExecuteCommand(replication::Command& command, bool resetState) override;
  void Die(PlayerController* attacker, std::int32_t killingBlueprint) override;
  void OnTeamSet() override;
  std::int32_t GetItemUpgradeLevel(ITEM_TYPE type, std::int32_t id) override;
  void Move(ControllerCommand& command) override;
  virtual void ReadControllerInputs(IControllerCommandInput& input);

  // A press of an attack button becomes the next command's button flag.
  virtual void OnLeftButtonClicked();
  virtual void OnRightButtonClicked();
  // The whole player's object (the camera follows its render rig).
  engine::GameObject& PlayerRoot();

  bool IsPaused() const { return isPaused_; }
  void SetPaused(bool paused) { isPaused_ = paused; }
  bool ControlWasLost() const { return controlLost_; }
  std::int32_t PacketLossWhenHide() const { return packetLossWhenHide_; }

 private:
  void ReadTouchInput();
  void OnMovedFirstTime();
  void CheckPacketLoss();
  void ApplyCorrection(ControllerCommand& command);
  // The death screen with the match's stats, and the loss of control told to the listeners.
  void OpenDeathScreen();

  bool isPaused_ = false;
  bool controlLost_ = false;
  float lastRot_ = 0;
  std::int32_t lastStamina_ = 0;
  bool lastStaminaRegen_ = false;
  bool hasMoved_ = false;
  std::uint32_t packetLoss_ = 0;
  std::int32_t packetLossWhenHide_ = -1;
  engine::Vector2 lastMousePosition_;
  bool leftButtonClicked_ = false;
  bool rightButtonClicked_ = false;
  engine::Vector3 direction_;
  bool isMoving_ = false;
};

}  // namespace Vellgard
