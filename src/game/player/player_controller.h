/*
 * Declares the state and operations of one simulated player, with hooks that derived players
 * override to add to the common step. Input, server instructions and running actions meet in
 * shared fields: instructions wait in a queue for the next first execution, actions adjust speed
 * and blocking while they are processed, and movement uses the outcome. The object owns its
 * actions and its animation controller, while stats, inventory, status effects and references are
 * plain pointers to parts that live elsewhere and may be null.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/transform.h"
#include "game/game_settings/content_enums.h"
#include "game/game_settings/item_type.h"
#include "game/network/game_server/gs_instruction.h"
#include "game/player/controller_type.h"
#include "game/player/sector.h"
#include "game/player/team.h"
#include "game/services/i_match_player.h"
#include "game/services/match_stage_events.h"
#include "replication/networked_behaviour.h"
#include "schema/replication_state.h"

namespace Vellgard {

class ActiveGameAction;
class ControllerCommand;
class GameActionBlueprint;
class IAnimationController;
class IControllerCommandInput;
class IPlayerActiveInventory;
class IPlayerActiveStats;
class IStatusEffectManager;
class ITemporaryObjectManager;
class PlayerReferences;

// The simulation of one networked player: the step that turns one command (one network frame
// of input) into movement, started and running blueprint actions, stamina regeneration,
// pickups and a sector update. The same step runs for a command's first execution and for its
// replays after a correction; the game server runs it too. The in-match interface reads the
// player through IMatchPlayer.
class PlayerController : public replication::NetworkedBehaviourOf<IReplicationState>, public IMatchPlayer {
 public:
  // Distance per second before the inventory bonus and the modifier are applied.
  static constexpr float DEFAULT_SPEED = 5.0F;
  static constexpr float MAX_TRANSFORM_SIZE = 20.0F;
  // Counted in frames after an action's end frame, during which it stays in the list.
  static constexpr std::int32_t EXPIRED_ACTION_EXTRA_TIME_TO_LIVE = 60;
  // The one blueprint whose start by instruction interrupts the actions already running.
  static constexpr std::int32_t DYING_BLUEPRINT = 2;
  // As an instruction's StartAt, this value asks for the blueprint to be ended instead of started.
  static constexpr std::int32_t DEACTIVATE_BLUEPRINT_START_AT = -2;
  static constexpr std::int32_t MIN_STAMINA_TO_START_BLUEPRINT = 1;
  // Ids one command echoes back to the server.
  static constexpr std::size_t INSTRUCTIONS_PER_COMMAND = 8;

  PlayerController();
  // A copy (an instantiated template) starts like a new one.
  PlayerController(const PlayerController& other);
  ~PlayerController() override;

  // Sets the pointer before any attach, so MyTransform and the step can dereference it early.
  void Awake() override { myTransform_ = &transform(); }

  // The replicated state is reachable only with an entity; PlayerName and Kills test this and fall
  // back to an empty name and zero.
  bool HasState() const override { return HasEntity(); }
  std::string PlayerName() const override;
  std::int32_t Kills() const override;
  engine::Vector3 Position() const override { return transform().position(); }

  // Entity callbacks.
  void Attached() override;
  void Detached() override;
  void ExecuteCommand(replication::Command& command, bool resetState) override;

  // Overridable operations of every player.
  virtual bool IsVisibleByClient() const { return true; }
  virtual float GrowthBonus() const { return 1; }
  virtual void OnControllerFailed(const std::string& message);
  virtual void OnPlayerDied();
  virtual void Reattached();
  virtual void Drink() {}
  virtual void Digest() {}
  virtual void GetHigh() {}
  virtual void Die(PlayerController* attacker, std::int32_t killingBlueprint);
  virtual void OnTeamSet();
  virtual void OnNameSet();
  virtual void SaveStates(ControllerCommand&) {}
  // Called on each step with a button held until hasAttacked_ is set, so an override has to set it
  // or call this one.
  virtual void OnFirstPlayerAction() { hasAttacked_ = true; }
  virtual void OnActionEnded() {}
  // An override that does not call the base leaves due finishes waiting and the list uncleared.
  virtual void OnAfterActionsReceived();
  virtual void OnBlueprintEventRaised(std::int32_t) {}
  virtual std::int32_t GetItemUpgradeLevel(ITEM_TYPE type, std::int32_t id);
  virtual void OnNewBlueprintStartedByClient(std::int32_t, std::int32_t) {}
  // Runs after stamina regeneration and before the pickups, in replays as well.
  virtual void ReceiveActions(std::int32_t) {}
  virtual void Move(ControllerCommand& command);
  virtual void CheckDrowning() {}
  virtual void CheckBurning() {}
  virtual void ExecuteInstruction(const GSInstruction& instruction);
  // Called once the waiting instructions have run.
  virtual void ClearInstructions() { instructionsToBeExecutedThisFrame_.clear(); }
  virtual void OnSectorChanged() {}

  // The step's parts.
  void ExecuteActions(std::int32_t frame, bool firstExec, INPUT_ACTION newAction);
  void ProcessActiveActions(std::int32_t frame, bool firstExec);
  void ActivateNewActions(std::int32_t clientStartedBPFrame, bool twoHandedWeapon, INPUT_ACTION inputAction,
                          const GameActionBlueprint& blueprint, std::int32_t frame,
                          std::int32_t startedByItem);
  void StartNewBlueprintByClient(INPUT_ACTION inputAction, std::int32_t frame);
  void RunWaitingInstructions();
  void UpdateSector();
  // The pickups of the sector the player stands in, as this peer's registry holds them.
  virtual void CheckPickups();

  // Calls of the running actions.
  void ChangeSpeedModifier(float bonus) { speedModifier_ += bonus; }
  // Holds for the current step only and outweighs any speed modifier.
  void BlockMovement() { movementBlocked_ = true; }
  // The second argument is the last frame whose presses are still discarded; later ones wait in
  // the buffer until the block is lifted.
  void BlockNewActions(bool blocked, std::int32_t bufferBlockedUntil);
  // Keeps a plain pointer, so the action must be owned by activeGameActions_. It is finished later
  // in the step, or earlier if it is removed first.
  void AddFinishingAction(ActiveGameAction& action) { finishingActions_.push_back(&action); }
  bool HasResourcesToStartBlueprint(const GameActionBlueprint& blueprint) const;
  static INPUT_ACTION GetInputAction(IControllerCommandInput& input);

  // Server instructions: queued when their array element changes, run at the next step,
  // echoed back in the commands.
  void AddInstructionToBeSaved(std::int32_t instructionID, std::int32_t clientStartedBP,
                               std::int32_t blueprintID, std::int32_t startFrame, std::int32_t startAt);
  void AddScheduledProxyInstruction(std::int32_t instructionID, std::int32_t clientStartedNewBP,
                                    std::int32_t blueprintID, bool deactivate);
  IControllerCommandInput& SaveServerInstructionsToInput(IControllerCommandInput& input);
  void DeactivateBlueprint(std::int32_t clientStartedBPFrame, std::int32_t blueprintID);
  void TryNewBlueprintInterrupt(const GameActionBlueprint& blueprint);
  void InterruptActiveActions(bool interruptDebuffs);

  // Scale and map.
  float PlayerColliderSize() const;
  float TransformScaleSize() const;
  void RefreshSize();
  static bool IsOutsideSquare(float squareSize, float colSize, engine::Vector3 position);
  void SetEnabled(bool enabled, ControllerType type);
  static std::string FormatFrameText(const std::string& shorter, const std::string& longer);
  std::string FormatServerFrame() const;
  std::string FormatCommandFrame(std::int32_t frame) const;

  // Parts.
  PlayerReferences* References() const { return playerReferences_; }
  // A part set before attaching is kept, since the lookup runs only for null pointers. Ownership
  // stays with the caller, as for the other part setters.
  void SetReferences(PlayerReferences* references) { playerReferences_ = references; }
  ITemporaryObjectManager* TemporaryObjectManager() const;
  engine::Transform* WeaponSimulationT() const;
  engine::Transform* OffHandWeaponSimulationT() const;
  engine::Transform* ColliderSimulationT() const;
  IPlayerActiveStats* ActiveStats() const { return activeStats_; }
  void SetActiveStats(IPlayerActiveStats* stats) { activeStats_ = stats; }
  IPlayerActiveInventory* ActiveInventory() const { return activeInventory_; }
  void SetActiveInventory(IPlayerActiveInventory* inventory) { activeInventory_ = inventory; }
  IStatusEffectManager* StatusEffects() const { return statusEffects_; }
  void SetStatusEffects(IStatusEffectManager* effects) { statusEffects_ = effects; }
  IAnimationController* AnimationController() const { return animationController_.get(); }
  // Takes ownership and destroys the previous controller.
  void SetAnimationController(std::unique_ptr<IAnimationController> controller);

  // Plain properties.
  std::int32_t CmdFrame() const { return cmdFrame_; }
  void SetCmdFrame(std::int32_t frame) { cmdFrame_ = frame; }
  bool IsFirstExec() const { return isFirstExec_; }
  void SetIsFirstExec(bool first) { isFirstExec_ = first; }
  TEAM Team() const { return team_; }
  void SetTeam(TEAM team) { team_ = team; }
  ControllerType GetControllerType() const { return controllerType_; }
  void SetControllerType(ControllerType type) { controllerType_ = type; }
  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }
  bool IsDead() const { return isDead_; }
  void SetIsDead(bool dead) { isDead_ = dead; }
  bool AddingNewActionsBlocked() const { return addingNewActionsBlocked_; }
  void SetAddingNewActionsBlocked(bool blocked) { addingNewActionsBlocked_ = blocked; }
  float CurrentSpeed() const { return currentSpeed_; }
  void SetCurrentSpeed(float speed) { currentSpeed_ = speed; }
  float SpeedModifier() const { return speedModifier_; }
  bool MovementBlocked() const { return movementBlocked_; }
  bool HasAttacked() const { return hasAttacked_; }
  float MapSize() const { return mapSize_; }
  void SetMapSize(float size) { mapSize_ = size; }
  bool IsMapBlockingActions() const { return isMapBlockingActions_; }
  INPUT_ACTION BuffedAction() const { return buffedAction_; }
  std::int32_t ActionBufferBlockedUntil() const { return actionBufferBlockedUntil_; }
  const Sector& CurrentSector() const { return currentSector_; }
  // Gives write access to the owning list. Whoever erases an entry must make sure that no due
  // finish still points at it.
  std::vector<std::unique_ptr<ActiveGameAction>>& ActiveGameActions() { return activeGameActions_; }
  const std::vector<GSInstruction>& InstructionsToBeExecutedThisFrame() const {
    return instructionsToBeExecutedThisFrame_;
  }
  const std::vector<std::int32_t>& SentInstructions() const { return sentInstructions_; }
  const std::vector<std::int32_t>& ScheduledInstructions() const { return scheduledInstructions_; }
  // Drops ids that have not been echoed yet; instructions already queued for execution are not
  // touched.
  void ClearScheduledInstructions() { scheduledInstructions_.clear(); }
  // Dereferences without a check, so it needs Awake or Attached to have run.
  engine::Transform& MyTransform() const { return *myTransform_; }
  bool AttachedOnce() const { return attachedOnce_; }
  void SetAttachedOnce(bool once) { attachedOnce_ = once; }
  bool ControlsOrOwns() const;

  void OnJormungandrStageChanged(JormungandrStage stage);
  void OnNaglfarStageChanged(NaglfarStage stage);

 protected:
  void SaveResults(ControllerCommand& command);
  float FrameTime() const;

  engine::Transform* myTransform_ = nullptr;

 private:
  void FindParts();
  void Toast(const std::string& text) const;
  void RemoveAt(std::size_t index);

  // Remote players: ids seen lately, so that a re-delivered instruction runs once.
  static constexpr std::size_t PROXY_INSTRUCTION_HISTORY = 32;
  // Oldest first, so trimming takes from the front.
  std::vector<std::int32_t> proxyInstructionHistory_;

  PlayerReferences* playerReferences_ = nullptr;
  bool isEnabled_ = false;
  ControllerType controllerType_ = ControllerType::Client;
  std::unique_ptr<IAnimationController> animationController_;
  IPlayerActiveStats* activeStats_ = nullptr;
  IStatusEffectManager* statusEffects_ = nullptr;
  TEAM team_ = TEAM::None;
  std::vector<std::unique_ptr<ActiveGameAction>> activeGameActions_;
  // While true, a press is at most buffered; it does not stop blueprints started by instructions.
  bool addingNewActionsBlocked_ = false;
  Sector currentSector_;
  // Filled as instructions arrive and emptied by the next first execution.
  std::vector<GSInstruction> instructionsToBeExecutedThisFrame_;
  float currentSpeed_ = 0;
  // Neutral at 1; a sum of bonuses, not a product.
  float speedModifier_ = 1;
  bool movementBlocked_ = false;
  bool hasAttacked_ = false;
  // Half the side of the square map, or -1 while unknown, which switches the clamp in Move off.
  float mapSize_ = -1;
  IPlayerActiveInventory* activeInventory_ = nullptr;
  std::int32_t cmdFrame_ = 0;
  bool isFirstExec_ = false;
  bool isDead_ = false;
  // Written by both stage handlers, so the latest event decides. It stops starts from input but
  // not those ordered by the server.
  bool isMapBlockingActions_ = false;
  bool attachedOnce_ = false;
  // Borrowed pointers into activeGameActions_, normally emptied once per step.
  std::vector<ActiveGameAction*> finishingActions_;
  // A single slot, with Unset meaning that nothing waits.
  INPUT_ACTION buffedAction_ = INPUT_ACTION::Unset;
  std::int32_t actionBufferBlockedUntil_ = -1;
  // Ids already echoed, in sending order, so the last one can be compared with a newly arrived id.
  std::vector<std::int32_t> sentInstructions_;
  // Ids waiting to be echoed. Echoing goes on independently of whether the instruction has run.
  std::vector<std::int32_t> scheduledInstructions_;
  engine::Subscription jormungandrStageSub_;
  engine::Subscription naglfarStageSub_;
};

}  // namespace Vellgard
