/*
 * Turns the local player's touch input into queued commands and pulls the predicted pose back to
 * the server's when a result arrives. Update refreshes the direction, the button handlers latch
 * presses, and SimulateController copies both into a command, which ExecuteCommand later either
 * runs or uses as a correction. The last server position, its LastPosSet flag and the client team
 * are static and read outside this class too, so Attached must clear the flag and Detached the
 * team before another player takes over.
 */
#include "game/player/player_controller_client.h"

#include <cmath>
#include <string>

#include "base/slog/log.h"
#include "game/client/analytics_manager.h"
#include "game/client/client_callback_manager.h"
#include "game/network/player_account.h"
#include "game/player/i_animation_controller.h"
#include "game/player/i_player_active_stats.h"
#include "game/player/player_references.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_local_player_screens.h"
#include "game/services/i_player_ui.h"
#include "platform/stored_settings.h"
#include "replication/client.h"
#include "replication/connection.h"
#include "replication/runtime.h"
#include "schema/controller_command.h"

namespace Vellgard {

namespace {
// Borrowed, not owned: nothing here deletes it, so the object must outlive its use or be replaced
// through SetSettings.
platform::StoredSettings* storedSettings = nullptr;

// The presence of the key is the mark; the number stored under it is not read.
bool IsStored(const char* key) { return storedSettings != nullptr && storedSettings->HasKey(key); }
void Store(const char* key) {
  if (storedSettings != nullptr) storedSettings->SetInt(key, 1);
}

// Compared with a plain length, while kNoPosition is compared with a squared one: 1e-10 there
// means a distance of 1e-5.
constexpr float kNoDirection = 1e-5F;
constexpr float kNoPosition = 1e-10F;
}  // namespace

void PlayerControllerClient::SetSettings(platform::StoredSettings* settings) { storedSettings = settings; }
bool PlayerControllerClient::HasUsedMainWeapon() { return IsStored(HAS_USED_MAIN_WEAPON_PREFS_KEY); }
void PlayerControllerClient::SetHasUsedMainWeapon(bool) { Store(HAS_USED_MAIN_WEAPON_PREFS_KEY); }
bool PlayerControllerClient::HasUsedOffWeapon() { return IsStored(HAS_USED_OFF_WEAPON_PREFS_KEY); }
void PlayerControllerClient::SetHasUsedOffWeapon(bool) { Store(HAS_USED_OFF_WEAPON_PREFS_KEY); }
bool PlayerControllerClient::HasMoved() { return IsStored(HAS_MOVED_PREFS_KEY); }
void PlayerControllerClient::SetHasMoved(bool) { Store(HAS_MOVED_PREFS_KEY); }

// --- input ---

void PlayerControllerClient::Update() { ReadTouchInput(); }

// Keeps only the direction of the stick, not how far it is pushed: (3, 4) has length 5 and becomes
// (0.6, 0.8, 0).
void PlayerControllerClient::ReadTouchInput() {
  engine::Vector2 raw = LocalPlayerScreens::Get().CurrentDirection();
  float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
  // A centred stick must take the zero branch, as dividing by its zero length would put NaN into
  // the command.
  direction_ =
      length <= kNoDirection ? engine::Vector3{} : engine::Vector3{raw.x / length, raw.y / length, 0};
  isMoving_ = length > kNoDirection;
}

// Latches the press until the next command is read, so two clicks between commands count as one.
// The latch comes before the early return because later presses must still attack; only the stored
// mark and the analytics are limited to the first use.
void PlayerControllerClient::OnLeftButtonClicked() {
  leftButtonClicked_ = true;
  if (HasUsedMainWeapon()) return;
  SetHasUsedMainWeapon(true);
  if (auto analytics = AnalyticsManager::Instance()) analytics->LogHasUsedMainWeapon();
}

void PlayerControllerClient::OnRightButtonClicked() {
  rightButtonClicked_ = true;
  if (HasUsedOffWeapon()) return;
  SetHasUsedOffWeapon(true);
  if (auto analytics = AnalyticsManager::Instance()) analytics->LogHasUsedOffWeapon();
}

// The input has to be complete before QueueInput, since the command is moved away there.
void PlayerControllerClient::SimulateController() {
  if (!IsEnabled()) return;
  std::unique_ptr<ControllerCommand> command = ControllerCommand::Create();
  ReadControllerInputs(command->Input());
  SaveServerInstructionsToInput(command->Input());
  GetEntity().QueueInput(std::move(command));
}

void PlayerControllerClient::ReadControllerInputs(IControllerCommandInput& input) {
  if (isPaused_) {
    // While paused the last direction sent is repeated, so opening a pause does not change the
    // aim.
    input.SetMouseDirection({lastMousePosition_.x, lastMousePosition_.y, 0});
    input.SetIsMoving(false);
    input.SetLeftButton(false);
    input.SetRightButton(false);
  } else {
    input.SetMouseDirection({direction_.x, direction_.y, direction_.z});
    lastMousePosition_ = {direction_.x, direction_.y};
    input.SetIsMoving(isMoving_);
    if (!hasMoved_ && isMoving_) OnMovedFirstTime();
    input.SetLeftButton(leftButtonClicked_);
    input.SetRightButton(rightButtonClicked_);
  }
  // A press travels in exactly one command.
  leftButtonClicked_ = false;
  // Both flags are cleared on the paused path too, so a click made during a pause is dropped and
  // does not fire on resume.
  rightButtonClicked_ = false;
}

// Two marks work together: hasMoved_ limits this to one call per controller, and the stored key
// keeps the analytics from repeating when a later controller finds it. The screens are told in
// either case.
void PlayerControllerClient::OnMovedFirstTime() {
  hasMoved_ = true;
  if (!HasMoved()) {
    SetHasMoved(true);
    if (auto analytics = AnalyticsManager::Instance()) analytics->LogHasMoved();
  }
  LocalPlayerScreens::Get().OnMoved();
}

// --- prediction and correction ---

void PlayerControllerClient::ExecuteCommand(replication::Command& command, bool resetState) {
  // The cast is unchecked and relies on this entity's commands being ControllerCommand, the type
  // SimulateController queues.
  auto& cmd = static_cast<ControllerCommand&>(command);
  if (resetState) {
    // With resetState the command brings a server result to restore, so no movement is simulated
    // in this call.
    if (IsEnabled()) ApplyCorrection(cmd);
    return;
  }
  PlayerController::ExecuteCommand(command, false);
  CheckPacketLoss();
}

void PlayerControllerClient::Move(ControllerCommand& command) {
  // A replayed command moves the player again but leaves the animation alone, which would
  // otherwise follow old inputs.
  if (IsFirstExec() && AnimationController() != nullptr)
    AnimationController()->SetMovement(command.Input().IsMoving());
  PlayerController::Move(command);
}

// Compares the connection's running total with the last one seen. If the total goes from 3 to 5 at
// server frame 1000, 2 losses are logged, the warning is shown, and it is hidden from frame 1201
// on. A further loss before then moves the deadline back.
void PlayerControllerClient::CheckPacketLoss() {
  if (!HasEntity()) return;
  replication::Runtime& runtime = GetEntity().GetRuntime();
  std::int32_t serverFrame = runtime.ServerFrame();
  auto* client = dynamic_cast<replication::Client*>(&runtime);
  replication::Connection* connection = client != nullptr ? client->ServerConnection() : nullptr;
  // Without a connection the stored total stands in for the new one, so no change is seen.
  std::uint32_t total = connection != nullptr ? connection->PacketsLost() : packetLoss_;
  if (total != packetLoss_) {
    Log::Error("Packet loss: " + std::to_string(total - packetLoss_) + " - total: " + std::to_string(total));
    packetLoss_ = total;
    packetLossWhenHide_ = serverFrame + PACKET_LOSS_HIDE_FRAMES;
    LocalPlayerScreens::Get().ShowNetworkError();
  } else if (packetLossWhenHide_ >= 1 && packetLossWhenHide_ < serverFrame) {
    // Reached on each check after the deadline until another loss, so hiding must tolerate
    // repeats. The initial -1 keeps it from running before the first loss.
    LocalPlayerScreens::Get().HideNetworkError();
  }
}

// Writes the server's pose and stamina over the predicted ones and keeps a copy, which is put back
// when a later result has no pose.
void PlayerControllerClient::ApplyCorrection(ControllerCommand& command) {
  IControllerCommandResult& result = command.Result();
  replication::Vector3 position = result.MainPosition();
  IStaminaStat* stamina = ActiveStats() != nullptr ? &ActiveStats()->Stamina() : nullptr;
  engine::Transform* root = References() != nullptr ? References()->SimulationRootTransform() : nullptr;
  if (position.x * position.x + position.y * position.y + position.z * position.z < kNoPosition) {
    // A result without a pose: put back the last one the server gave.
    if (!LastPosSet) return;
    myTransform_->SetPosition(lastPos);
    if (root != nullptr) root->SetLocalEulerAngles({0, 0, lastRot_});
    if (stamina != nullptr) {
      stamina->SetStamina(lastStamina_);
      stamina->SetStaminaRegenBlocked(lastStaminaRegen_);
    }
    return;
  }
  lastPos = {position.x, position.y, position.z};
  if (!LastPosSet) {
    // LastPosSet limits the overlay to one hide per attach: this branch and ControlLost both test
    // it and set it.
    LastPosSet = true;
    LoadingOverlay::Get().Hide();
  }
  myTransform_->SetPosition(lastPos);
  lastRot_ = result.MainRotation();
  if (root != nullptr) root->SetLocalEulerAngles({0, 0, lastRot_});
  // Saved before the null test on the stats, so a later result without a pose has current values
  // to restore even if the stats were absent now.
  lastStamina_ = result.Stamina();
  lastStaminaRegen_ = result.StaminaRegenBlocked();
  if (stamina != nullptr) {
    stamina->SetStamina(lastStamina_);
    stamina->SetStaminaRegenBlocked(lastStaminaRegen_);
  }
}

// --- lifecycle ---

void PlayerControllerClient::Attached() {
  bool controls = GetEntity().HasControl() && GetEntity().GetRuntime().IsClient();
  if (!controls) {
    SetIsEnabled(false);
    // Both the controller's own flag and the engine behaviour go off; Detached later sees the flag
    // and returns without opening a death screen.
    engine::Behaviour::SetEnabled(false);
    return;
  }
  SetEnabled(true, ControllerType::Client);
  // The flag may still be set from the previous player, and then the first correction would leave
  // the loading overlay up.
  LastPosSet = false;
  controlLost_ = false;
  myTransform_ = &transform();
  PlayerController::Attached();
  if (References() != nullptr) {
    if (IPlayerUI* label = References()->PlayerUI()) label->SetAsMyPlayer();
  }
  SetAttachedOnce(true);
  // Raised last, so listeners receive a controller that is enabled and has its transform and base
  // attach done.
  OnClientAttached.Invoke(*this);
}

void PlayerControllerClient::ControlGained() { OnClientControlGained.Invoke(*this); }

engine::GameObject& PlayerControllerClient::PlayerRoot() {
  // The controller sits on the simulated hierarchy, under the whole player's object.
  engine::Transform* root = transform().parent();
  return root != nullptr ? root->gameObject() : gameObject();
}

// ClientTeam is written before the event, so a listener that reads the static instead of the
// argument sees the same team.
void PlayerControllerClient::OnTeamSet() {
  PlayerController::OnTeamSet();
  ClientTeam = Team();
  OnClientTeamSet.Invoke(ClientTeam);
}

void PlayerControllerClient::ControlLost() {
  // Killed before the first correction: the spawn overlay would stay over the death screen
  // and its buttons for good.
  if (!LastPosSet) {
    LastPosSet = true;
    LoadingOverlay::Get().Hide();
  }
  OpenDeathScreen();
}

// controlLost_ is set before the event so listeners can query it, and it stops Detached from
// opening the screen a second time.
void PlayerControllerClient::OpenDeathScreen() {
  LocalPlayerScreens::Get().ShowDeath(GetState().ActiveStats());
  controlLost_ = true;
  OnClientControlLost.Invoke();
}

void PlayerControllerClient::Detached() {
  if (!IsEnabled()) return;
  SetIsEnabled(false);
  // The death screen opens also when the entity goes away without a loss of control: gone
  // with its session, whose overlay now tells of the lost server and stays.
  if (!controlLost_) OpenDeathScreen();
  // Drops the remaining listeners, including proxies still waiting for a team. With ClientTeam
  // back at None, later proxies wait for the next local player's team.
  OnClientTeamSet.Clear();
  ClientTeam = TEAM::None;
  OnClientDetached.Invoke();
}

void PlayerControllerClient::Die(PlayerController*, std::int32_t) { ClientCallbackManager::GameEnded(); }

std::int32_t PlayerControllerClient::GetItemUpgradeLevel(ITEM_TYPE type, std::int32_t id) {
  auto account = PlayerAccount::Instance();
  // Without an account each item counts as level 1.
  return account ? account->GetItemUpgradeLevel(type, id) : 1;
}

}  // namespace Vellgard
