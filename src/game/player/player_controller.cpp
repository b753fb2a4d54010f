/*
 * Turns each network command into one simulation step: queued server instructions run first, then
 * input and running blueprint actions, stamina, pickups, due finishes, movement, the sector update
 * and the saved result. One list owns the actions and a second holds plain pointers to those whose
 * finish is due, so the two have to change together. Running actions steer the step through
 * per-step fields such as the speed modifier, which ExecuteCommand resets before they run and Move
 * reads afterwards. Attaching comes before stepping, since it looks up the stats, inventory and
 * references that the step uses.
 */
#include "game/player/player_controller.h"

#include <algorithm>
#include <cmath>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/animator.h"
#include "engine/physics_2d.h"
#include "game/audio/audio_manager.h"
#include "game/game_settings/complete_item.h"
#include "game/player/animation_controller.h"
#include "game/player/game_actions/animation_game_action.h"
#include "game/player/game_actions/client_hitbox_game_action.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/player/game_actions/movement_game_action.h"
#include "game/player/game_actions/resource_game_action.h"
#include "game/player/game_actions/status_effect_game_action.h"
#include "game/player/game_actions/visual_effect_game_action.h"
#include "game/player/i_animation_controller.h"
#include "game/player/i_player_active_inventory.h"
#include "game/player/i_player_active_stats.h"
#include "game/player/i_status_effect_manager.h"
#include "game/player/i_temporary_object_manager.h"
#include "game/player/player_references.h"
#include "game/services/i_local_player_screens.h"
#include "game/services/i_map_level.h"
#include "game/services/i_player_ui.h"
#include "game/services/i_sector_registry.h"
#include "game/ui/text_manager.h"
#include "replication/engine_entity_transform.h"
#include "replication/runtime.h"
#include "schema/controller_command.h"
#include "schema/stats.h"

namespace Vellgard {

namespace {
// Floor for the speed while movement is not blocked, so that slowing effects can neither stop a
// player nor push the speed below zero.
constexpr float kMinMovingSpeed = 0.1F;
constexpr float kRadToDeg = 57.29578F;
constexpr float kToastSeconds = 1.0F;
constexpr float kStartSoundVolume = 0.25F;
constexpr float kDeathSoundVolume = 0.25F;
constexpr float kCameraSizeMargin = 3.0F;
// Seconds per step when there is no entity whose runtime could tell the frame time.
constexpr float kDefaultFrameTime = 1.0F / 30.0F;
}  // namespace

// Defaulted here rather than in the header because the unique_ptr members hold types that the
// header only forward declares; destroying them needs the full definitions included above.
PlayerController::PlayerController() = default;

// Only the base is copied. The members are left out of the initializer list and so take their
// in-class defaults, which means a copy shares no actions, queues or part pointers with its
// source.
PlayerController::PlayerController(const PlayerController& other)
    : replication::NetworkedBehaviourOf<IReplicationState>(other) {}

PlayerController::~PlayerController() = default;

std::string PlayerController::PlayerName() const {
  return HasState() ? GetState().PlayerName() : std::string();
}

std::int32_t PlayerController::Kills() const { return HasState() ? GetState().ActiveStats().Kills() : 0; }

void PlayerController::SetAnimationController(std::unique_ptr<IAnimationController> controller) {
  animationController_ = std::move(controller);
}

// --- lifecycle ---

void PlayerController::Attached() {
  myTransform_ = &transform();
  isDead_ = false;
  hasAttacked_ = false;
  buffedAction_ = INPUT_ACTION::Unset;
  actionBufferBlockedUntil_ = -1;
  addingNewActionsBlocked_ = false;
  mapSize_ = MapLevelService::Get().MapSize();
  activeGameActions_.clear();
  finishingActions_.clear();
  proxyInstructionHistory_.clear();

  IReplicationState& state = GetState();
  if (controllerType_ != ControllerType::Client) {
    // Peers that are not the controlling client take their position from the replicated transform.
    // An existing follower component is reused, so attaching again does not add a second one.
    auto* follower = gameObject().GetComponent<replication::EngineEntityTransform>();
    if (follower == nullptr) follower = &gameObject().AddComponent<replication::EngineEntityTransform>();
    follower->Bind(state.MainTransform());
  }
  FindParts();
  // Has to follow FindParts, because the size comes from the level in the active stats and is
  // written to the rig held by the references.
  RefreshSize();
  // A controller that was injected or left from an earlier attach is restarted rather than
  // replaced. With no animator below this object the pointer stays null, and Move checks for that.
  if (!animationController_) {
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true)) {
      animationController_ = std::make_unique<Vellgard::AnimationController>(*animator, this);
    }
  } else {
    animationController_->Restart();
  }

  // The callbacks hold a reference that they test before use instead of a bare this, so a
  // notification that arrives once the player is gone does nothing.
  auto self = engine::Ref<PlayerController>(this);
  // The cast is to a reference, so a state that is not a replication::State throws std::bad_cast
  // here instead of giving null.
  auto& callbacks = dynamic_cast<replication::State&>(state);
  callbacks.AddCallback("PlayerName", [self] {
    if (self) self->OnNameSet();
  });
  callbacks.AddCallback("Team", [self] {
    if (self) self->OnTeamSet();
  });
  // Reassigning drops the previous subscription, so a reused player listens once.
  jormungandrStageSub_ = MatchStageEvents::OnJormungandrStageChanged.Add([self](JormungandrStage stage) {
    if (self) self->OnJormungandrStageChanged(stage);
  });
  naglfarStageSub_ = MatchStageEvents::OnNaglfarStageChanged.Add([self](NaglfarStage stage) {
    if (self) self->OnNaglfarStageChanged(stage);
  });
}

void PlayerController::FindParts() {
  // Each part is searched for only while its pointer is null, so one set beforehand through a
  // setter is kept. The hand-over of this player to stats, inventory and status effects still
  // happens on every attach.
  if (playerReferences_ == nullptr) playerReferences_ = gameObject().GetComponentInParent<PlayerReferences>();
  if (activeStats_ == nullptr) activeStats_ = gameObject().GetComponentInParent<IPlayerActiveStats>();
  if (activeStats_ != nullptr) activeStats_->Activate(*this);
  if (activeInventory_ == nullptr)
    activeInventory_ = gameObject().GetComponentInParent<IPlayerActiveInventory>();
  if (activeInventory_ != nullptr) activeInventory_->Set(*this);
  // attachedOnce_ changes only through SetAttachedOnce; while it is false, each attach hands this
  // player to the temporary object manager.
  if (!attachedOnce_) {
    if (ITemporaryObjectManager* manager = TemporaryObjectManager()) manager->Set(*this);
  }
  if (statusEffects_ == nullptr) statusEffects_ = gameObject().GetComponentInParent<IStatusEffectManager>();
  if (statusEffects_ != nullptr) statusEffects_->SetController(this);
}

// Clearing the flag is enough to stop the simulation: ExecuteCommand, Move and OnPlayerDied all
// return early on it. The actions and part pointers stay until the next attach.
void PlayerController::Detached() { isEnabled_ = false; }

void PlayerController::Reattached() {
  // Both lists are emptied together, since finishingActions_ points at objects that
  // activeGameActions_ owns and would otherwise dangle.
  activeGameActions_.clear();
  finishingActions_.clear();
  if (activeStats_ != nullptr) activeStats_->Activate(*this);
  if (activeInventory_ != nullptr) activeInventory_->Set(*this);
  if (statusEffects_ != nullptr) statusEffects_->SetController(this);
  RefreshSize();
}

void PlayerController::SetEnabled(bool enabled, ControllerType type) {
  isEnabled_ = enabled;
  engine::Behaviour::SetEnabled(enabled);
  // The type is taken over only when enabling. Disabling leaves the previous type in place
  // whatever is passed.
  if (enabled) controllerType_ = type;
}

// Decides whether input may start blueprints here and whether movement, status effect and resource
// actions are created at all.
bool PlayerController::ControlsOrOwns() const {
  // A controller stepped without an entity (a bench, a test) counts as the local one.
  return HasEntity() ? GetEntity().IsControllerOrOwner() : controllerType_ == ControllerType::Client;
}

// --- the step ---

void PlayerController::ExecuteCommand(replication::Command& command, bool) {
  // Returns before anything is written, so the command keeps the result it came with.
  if (!isEnabled_) {
    Log::Error("not executing command, because not enabled", LogCategory::PLAYER_CONTROLLER);
    return;
  }
  // The cast is unchecked: the command must be a ControllerCommand.
  auto& cmd = static_cast<ControllerCommand&>(command);
  IControllerCommandInput& input = cmd.Input();
  cmdFrame_ = command.ServerFrame();
  isFirstExec_ = command.IsFirstExecution();
  IStaminaStat* stamina = activeStats_ != nullptr ? &activeStats_->Stamina() : nullptr;
  // The regeneration block, speed, modifier and movement block start afresh in every step, before
  // the actions run. Without the reset, additive speed bonuses would pile up from step to step.
  if (stamina != nullptr) stamina->SetStaminaRegenBlocked(false);

  std::int32_t speedBonus = activeInventory_ != nullptr ? activeInventory_->SpeedBonus() : 0;
  // The bonus is a percentage: with 20 the speed is 5 * (1 + 0.2) = 6.
  currentSpeed_ = DEFAULT_SPEED * (1 + 0.01F * static_cast<float>(speedBonus));
  speedModifier_ = 1;
  movementBlocked_ = false;

  if (!hasAttacked_ && (input.LeftButton() || input.RightButton())) OnFirstPlayerAction();
  // Instructions run on the first execution only, as a replay would start their blueprints a
  // second time. They come before ExecuteActions so that the actions they add are already
  // processed in this step.
  if (isFirstExec_) RunWaitingInstructions();
  ExecuteActions(cmdFrame_, isFirstExec_, GetInputAction(input));
  // The flag is read from the command's result as it stood before this step. SaveResults
  // overwrites it at the end, so the order matters.
  if (stamina != nullptr) stamina->TryRegenerateStamina(isFirstExec_, cmd.Result().StaminaRegenBlocked());
  ReceiveActions(cmdFrame_);
  CheckPickups();
  // Due finishes run after all processing but before Move, so what they change in speed or
  // blocking still counts in this step.
  OnAfterActionsReceived();
  Move(cmd);
  // Follows Move so that the sector matches the new position. CheckPickups above therefore works
  // with the sector from the end of the previous step.
  UpdateSector();
  SaveResults(cmd);
}

void PlayerController::RunWaitingInstructions() {
  // An instruction may queue others (a deactivation finishing actions); run a stable copy.
  std::vector<GSInstruction> waiting = std::move(instructionsToBeExecutedThisFrame_);
  instructionsToBeExecutedThisFrame_.clear();
  // Runs in queue order, so a start followed by a deactivation of the same blueprint in one batch
  // ends what the first one began.
  for (const GSInstruction& instruction : waiting) ExecuteInstruction(instruction);
  ClearInstructions();
}

void PlayerController::CheckPickups() {
  // Goes by the Dead status effect and not by isDead_. Without a status effect manager the pickups
  // are checked regardless.
  if (statusEffects_ != nullptr && statusEffects_->IsStatusEffectActive(STATUS_EFFECT_ID::Dead)) return;
  SectorRegistryService::Get().CheckCollisions(currentSector_, *this);
}

void PlayerController::SaveResults(ControllerCommand& command) {
  IControllerCommandResult& result = command.Result();
  engine::Vector3 position = myTransform_->position();
  result.SetMainPosition({position.x, position.y, position.z});
  engine::Transform* root =
      playerReferences_ != nullptr ? playerReferences_->SimulationRootTransform() : nullptr;
  // The angle is the one Move last wrote to the root; without a root the result says 0.
  result.SetMainRotation(root != nullptr ? root->localEulerAngles().z : 0);
  // Without stats, the stamina fields of the result keep the values they had.
  if (activeStats_ != nullptr) {
    result.SetStamina(activeStats_->Stamina().LocalValue());
    result.SetStaminaRegenBlocked(activeStats_->Stamina().StaminaRegenBlocked());
  }
}

// The left button wins when both are held.
INPUT_ACTION PlayerController::GetInputAction(IControllerCommandInput& input) {
  if (input.LeftButton()) return INPUT_ACTION::Attack;
  if (input.RightButton()) return INPUT_ACTION::SpecialAbility;
  return INPUT_ACTION::Unset;
}

void PlayerController::ExecuteActions(std::int32_t frame, bool firstExec, INPUT_ACTION newAction) {
  // Only a first execution by the controlling or owning peer, with the player alive, starts
  // actions from input. A replay finds the actions already in the list and merely processes them
  // again.
  if (!isDead_ && firstExec && ControlsOrOwns()) {
    if (!addingNewActionsBlocked_) {
      // A buffered press goes ahead of the current one, which is then dropped for this step.
      if (buffedAction_ != INPUT_ACTION::Unset) {
        INPUT_ACTION buffered = buffedAction_;
        // The slot is emptied before the start is tried, so a press that fails, for instance for
        // lack of stamina, is not repeated every step.
        buffedAction_ = INPUT_ACTION::Unset;
        StartNewBlueprintByClient(buffered, frame);
      } else if (newAction != INPUT_ACTION::Unset) {
        StartNewBlueprintByClient(newAction, frame);
      }
    } else if (newAction != INPUT_ACTION::Unset && buffedAction_ == INPUT_ACTION::Unset &&
               actionBufferBlockedUntil_ < frame) {
      buffedAction_ = newAction;
    }
  }
  // Runs for every peer and on replays too, and after the start above, so a new action gets its
  // first processing in the step that created it.
  ProcessActiveActions(frame, firstExec);
}

void PlayerController::StartNewBlueprintByClient(INPUT_ACTION inputAction, std::int32_t frame) {
  if (isMapBlockingActions_) {
    Toast("Too terrified to attack!");
    return;
  }
  if (activeInventory_ == nullptr) return;
  const BlueprintWithInputAction* bound = activeInventory_->GetCurrentBlueprint(inputAction, cmdFrame_);
  // A slot with nothing bound to it, or a binding without a blueprint, is silently ignored.
  if (bound == nullptr || !bound->Blueprint) return;
  if (HasResourcesToStartBlueprint(*bound->Blueprint)) {
    // The same frame goes in twice, as the base for the action times and as the mark of this
    // start. DeactivateBlueprint can later use the mark to pick this start among several of the
    // same blueprint.
    ActivateNewActions(frame, bound->TwoHandedWeapon, inputAction, *bound->Blueprint, frame, bound->ItemID);
    OnNewBlueprintStartedByClient(bound->Blueprint->BlueprintID(), frame);
    return;
  }
  if (activeStats_ != nullptr) {
    std::int32_t serverFrame = HasEntity() ? GetEntity().GetRuntime().ServerFrame() : cmdFrame_;
    activeStats_->PrintNotEnoughStamina(serverFrame);
  }
  // Only the peer in control of this player gets the screen reaction; the stats are told above in
  // either case.
  if (HasEntity() && GetEntity().HasControl()) LocalPlayerScreens::Get().WaitForStaminaRegen();
}

// The blueprint itself plays no part in the answer: any stamina above zero is enough, and a player
// without stats can start nothing.
bool PlayerController::HasResourcesToStartBlueprint(const GameActionBlueprint&) const {
  return activeStats_ != nullptr && activeStats_->Stamina().LocalValue() > 0;
}

void PlayerController::ActivateNewActions(std::int32_t clientStartedBPFrame, bool twoHandedWeapon,
                                          INPUT_ACTION inputAction, const GameActionBlueprint& blueprint,
                                          std::int32_t frame, std::int32_t startedByItem) {
  if (blueprint.OneInstanceOnly()) {
    Log::Error("One instance only, deactivating active blueprints with id " +
               std::to_string(blueprint.BlueprintID()));
    // Frame 0 matches every running start of this blueprint. It must happen before the new actions
    // are added, or they would be finished along with the old ones.
    DeactivateBlueprint(0, blueprint.BlueprintID());
  }
  // Peers without control still build animations, hitboxes and visual effects, but skip movement,
  // status effects and resources.
  bool controls = ControlsOrOwns();
  bool interruptible = blueprint.Interruptible();
  for (const GameActionWithParams& description : blueprint.GameActions) {
    // Descriptions count frames from the start of the blueprint. Started at frame 100, one with
    // start 5 and end 20 runs from 105 to 120.
    std::int32_t start = frame + description.StartFrame();
    std::int32_t end = frame + description.EndFrame();
    std::unique_ptr<ActiveGameAction> action;
    switch (static_cast<GAME_ACTION_TYPE>(description.ActionType())) {
      case GAME_ACTION_TYPE::Animation:
        action = std::make_unique<AnimationGameAction>(clientStartedBPFrame, start, end, inputAction,
                                                       interruptible, false, description, *this);
        break;
      case GAME_ACTION_TYPE::Hitbox:
        action =
            std::make_unique<ClientHitboxGameAction>(clientStartedBPFrame, start, end, twoHandedWeapon,
                                                     inputAction, interruptible, false, description, *this);
        break;
      case GAME_ACTION_TYPE::Movement:
        if (controls) {
          action = std::make_unique<MovementGameAction>(clientStartedBPFrame, start, end, interruptible,
                                                        false, description, *this);
        }
        break;
      case GAME_ACTION_TYPE::VisualEffect:
        action = std::make_unique<VisualEffectGameAction>(clientStartedBPFrame, start, end, inputAction,
                                                          interruptible, false, description, *this);
        break;
      case GAME_ACTION_TYPE::StatusEffect:
        if (controls) {
          // An ENABLE effect has no end of its own: while IsEndless holds, ProcessActiveActions
          // goes on processing it past its end frame and does not remove it.
          bool endless =
              description.ActionSubtype() == static_cast<std::int32_t>(STATUS_EFFECT_SUBTYPES::ENABLE);
          action = std::make_unique<StatusEffectGameAction>(clientStartedBPFrame, start, end, interruptible,
                                                            endless, description, *this);
        }
        break;
      case GAME_ACTION_TYPE::Event:
        // The game server's alone.
        break;
      case GAME_ACTION_TYPE::Resource:
        if (controls) {
          action = std::make_unique<ResourceGameAction>(clientStartedBPFrame, start, end, interruptible,
                                                        false, description, *this, startedByItem);
        }
        break;
      // An unknown type is logged and skipped; the remaining descriptions of the blueprint are
      // still built.
      default:
        Log::Error("Unknown action type!!", LogCategory::PLAYER_CONTROLLER,
                   engine::Ref<engine::Object>(this));
        break;
    }
    // Stays null for types this peer skips, so the list never holds an empty entry from here.
    if (action) activeGameActions_.push_back(std::move(action));
  }
}

void PlayerController::ProcessActiveActions(std::int32_t frame, bool firstExec) {
  // Back to front, so that removal during the walk needs no copy of the list.
  for (std::size_t i = activeGameActions_.size(); i-- > 0;) {
    // Guards against a list that shrank by more than one entry during a call, which would leave
    // the index past its end.
    if (i >= activeGameActions_.size()) continue;
    // Refers to the action itself, not to its slot in the vector, so growth of the list during
    // Process does not invalidate it.
    ActiveGameAction& action = *activeGameActions_[i];
    // The end frame is inclusive. An action ending at 120 is processed through 120, finishes at
    // 121 if it has not done so already, and leaves the list at 181, since 120 + 60 must be below
    // the frame. Until then a replay of a frame up to 120 still finds it.
    if (action.IsEndless() || action.EndFrame() >= frame) {
      action.Process(frame, firstExec);
      continue;
    }
    if (!action.HasFinished()) action.FinishWithDelay();
    if (action.EndFrame() + EXPIRED_ACTION_EXTRA_TIME_TO_LIVE < frame) RemoveAt(i);
  }
}

void PlayerController::RemoveAt(std::size_t index) {
  ActiveGameAction* action = activeGameActions_[index].get();
  // A finish still due runs before the action goes, so nothing points at it afterwards.
  auto due = std::find(finishingActions_.begin(), finishingActions_.end(), action);
  if (due != finishingActions_.end()) {
    // Taken off the list before the call, so OnAfterActionsReceived cannot finish the same entry
    // again.
    finishingActions_.erase(due);
    action->OnFinished();
  }
  action->Remove();
  // Destroys the action, so the plain pointer above must not be used after this line.
  activeGameActions_.erase(activeGameActions_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PlayerController::OnAfterActionsReceived() {
  // The index loop reads the size anew each time, so a finish that queues another one has it run
  // in the same pass; iterators could be invalidated by the growth.
  for (std::size_t i = 0; i < finishingActions_.size(); ++i) finishingActions_[i]->OnFinished();
  finishingActions_.clear();
}

void PlayerController::BlockNewActions(bool blocked, std::int32_t bufferBlockedUntil) {
  addingNewActionsBlocked_ = blocked;
  actionBufferBlockedUntil_ = bufferBlockedUntil;
}

float PlayerController::FrameTime() const {
  return HasEntity() ? GetEntity().GetRuntime().FrameDeltaTime() : kDefaultFrameTime;
}

void PlayerController::Move(ControllerCommand& command) {
  if (!isEnabled_) return;
  IControllerCommandInput& input = command.Input();
  // The modifier is applied in place, so Move relies on ExecuteCommand having set the base speed
  // in the same step. At speed 5 a modifier of 0.5 gives 2.5, while -0.2 gives the floor of 0.1.
  currentSpeed_ = movementBlocked_ ? 0 : std::max(kMinMovingSpeed, currentSpeed_ * speedModifier_);
  // Replays leave the animation alone, otherwise one frame would advance it several times.
  if (isFirstExec_ && animationController_) {
    animationController_->Update();
    animationController_->StopAttack();
  }
  // Comes after the floor, so a player who gives no movement input stands still instead of
  // creeping at the minimum speed.
  if (!input.IsMoving()) currentSpeed_ = 0;

  replication::Vector3 d = input.MouseDirection();
  // A direction of length one at speed 5 and 1/30 second moves about 0.17 units. The direction is
  // not normalized here, so its length scales the distance.
  float step = FrameTime() * currentSpeed_;
  engine::Vector3 position = myTransform_->position() + engine::Vector3{d.x, d.y, 0} * step;

  float r = PlayerColliderSize();
  // An unset field size (-1) would give inverted bounds: no clamp until the map is known.
  if (mapSize_ >= 0 && IsOutsideSquare(mapSize_, r, position)) {
    // The map is a square around the origin and mapSize_ is half its side. With size 50 and radius
    // 1 the centre stays within -49 and 49.
    position.x = std::clamp(position.x, r - mapSize_, mapSize_ - r);
    position.y = std::clamp(position.y, r - mapSize_, mapSize_ - r);
  }
  std::int32_t mask = playerReferences_ != nullptr ? playerReferences_->ObstacleMask() : 0;
  // A mask of zero, also used when there are no references, skips the obstacle test.
  if (mask != 0) {
    auto hits = engine::Physics2D::OverlapCircle({position.x, position.y}, r, mask, 3);
    if (!hits.empty()) {
      // Only the first obstacle found is resolved, by placing the centre one radius from its
      // closest point. With that point at (10, 0), the player at (10.4, 0) and radius 1, the push
      // direction is (1, 0) and the player ends at (11, 0).
      engine::Vector2 p = engine::Physics2D::ClosestPoint({position.x, position.y}, *hits.front());
      engine::Vector2 away{position.x - p.x, position.y - p.y};
      float distance = std::sqrt(away.x * away.x + away.y * away.y);
      // Too short a distance gives no usable direction and would divide by almost zero; the zero
      // vector then puts the player on the closest point itself.
      engine::Vector2 n =
          distance <= 1e-5F ? engine::Vector2{} : engine::Vector2{away.x / distance, away.y / distance};
      position = {p.x + n.x * r, p.y + n.y * r, 0};
    }
  }
  myTransform_->SetPosition(position);
  // These hooks come after the position is written, so overrides see where the player now stands.
  CheckDrowning();
  CheckBurning();

  // Turns only while moving, so a standing or blocked player keeps the last heading. Direction (0,
  // 1) gives 90 degrees.
  if (currentSpeed_ > 0 && playerReferences_ != nullptr) {
    if (engine::Transform* root = playerReferences_->SimulationRootTransform()) {
      float heading = std::atan2(d.y, d.x) * kRadToDeg;
      root->SetLocalEulerAngles({0, 0, heading});
    }
  }
}

// The square is centred on the origin with squareSize as half its side, and shrinks by colSize on
// each edge. A position exactly on the limit counts as inside.
bool PlayerController::IsOutsideSquare(float squareSize, float colSize, engine::Vector3 position) {
  float low = colSize - squareSize;
  float high = squareSize - colSize;
  return position.x < low || position.x > high || position.y < low || position.y > high;
}

void PlayerController::UpdateSector() {
  engine::Vector3 p = myTransform_->localPosition();
  Sector sector{Sector::CellOf(p.x), Sector::CellOf(p.y)};
  if (sector == currentSector_) return;
  // Stored before the hook runs, so an override reads the new sector.
  currentSector_ = sector;
  OnSectorChanged();
}

// --- scale and parts ---

float PlayerController::PlayerColliderSize() const {
  engine::Transform* collider =
      playerReferences_ != nullptr ? playerReferences_->SimulationCollider() : nullptr;
  return collider != nullptr ? collider->lossyScale().x : 0;
}

// Grows by half a unit per level: level 1 gives 1, level 5 gives 3, and the cap of 20 is reached
// at level 39.
float PlayerController::TransformScaleSize() const {
  std::int32_t level = activeStats_ != nullptr ? activeStats_->CurrentLevel() : 1;
  return std::min(MAX_TRANSFORM_SIZE, static_cast<float>(level - 1) * 0.5F + 1);
}

void PlayerController::RefreshSize() {
  float size = TransformScaleSize();
  if (playerReferences_ != nullptr) {
    if (engine::Transform* rig = playerReferences_->SimulationRigTransform()) {
      engine::Vector3 scale = rig->localScale();
      // Only x and y follow the level; the depth scale is kept.
      rig->SetLocalScale({size, size, scale.z});
    }
  }
  if (HasEntity() && GetEntity().HasControl())
    LocalPlayerScreens::Get().ChangeOrthographicSize(size + kCameraSizeMargin);
}

ITemporaryObjectManager* PlayerController::TemporaryObjectManager() const {
  return playerReferences_ != nullptr ? playerReferences_->TemporaryObjectManager() : nullptr;
}

engine::Transform* PlayerController::WeaponSimulationT() const {
  return playerReferences_ != nullptr ? playerReferences_->WeaponSimulationTransform() : nullptr;
}

engine::Transform* PlayerController::OffHandWeaponSimulationT() const {
  return playerReferences_ != nullptr ? playerReferences_->OffhandWeaponSimulationTransform() : nullptr;
}

engine::Transform* PlayerController::ColliderSimulationT() const {
  return playerReferences_ != nullptr ? playerReferences_->SimulationCollider() : nullptr;
}

// --- overridable operations ---

void PlayerController::OnControllerFailed(const std::string& message) {
  engine::Transform* parent = transform().parent();
  // The parent's name is preferred because OnNameSet gives the player name to the parent object.
  const std::string& name = parent != nullptr ? parent->gameObject().name() : gameObject().name();
  Log::Error("Player " + name + " errored.");
  Log::Error("Reason: " + message);
}

void PlayerController::OnPlayerDied() {
  if (!isEnabled_) return;
  auto audio = AudioManager::Instance();
  if (audio && playerReferences_ != nullptr && playerReferences_->PlayerAudioSource() != nullptr) {
    audio->PlayDeath(*playerReferences_->PlayerAudioSource(), kDeathSoundVolume);
  }
}

void PlayerController::Die(PlayerController*, std::int32_t) {}

void PlayerController::OnTeamSet() { team_ = static_cast<TEAM>(GetState().Team()); }

void PlayerController::OnNameSet() {
  const std::string& name = GetState().PlayerName();
  if (engine::Transform* parent = transform().parent()) parent->gameObject().SetName(name);
  if (playerReferences_ != nullptr) {
    if (IPlayerUI* label = playerReferences_->PlayerUI()) label->SetName(name);
  }
}

std::int32_t PlayerController::GetItemUpgradeLevel(ITEM_TYPE, std::int32_t) { return 1; }

void PlayerController::OnJormungandrStageChanged(JormungandrStage stage) {
  // Actions are blocked in the Attacking stage alone; any other stage of this event lifts the
  // block.
  isMapBlockingActions_ = stage == JormungandrStage::Attacking;
}

void PlayerController::OnNaglfarStageChanged(NaglfarStage stage) {
  Log::Error("!!!OnNaglfarStageChanged: " + EnumExt::NameOf(stage));
  isMapBlockingActions_ = stage == NaglfarStage::Waiting;
}

void PlayerController::Toast(const std::string& text) const {
  if (auto toast = TextManager::Instance()) toast->Show(text, kToastSeconds, TEXT_COLOR::White);
}

// --- server instructions ---

void PlayerController::AddInstructionToBeSaved(std::int32_t instructionID, std::int32_t clientStartedBP,
                                               std::int32_t blueprintID, std::int32_t startFrame,
                                               std::int32_t startAt) {
  // Ids are expected to rise. One below the last echoed id is treated as a restarted count, so the
  // remembered ids are dropped; otherwise reused numbers would be rejected as duplicates.
  if (!sentInstructions_.empty() && instructionID < sentInstructions_.back()) {
    Log::Error("ReceivedInstructions: Clearing sent instruction buffer");
    sentInstructions_.clear();
  }
  auto has = [instructionID](const std::vector<std::int32_t>& ids) {
    return std::find(ids.begin(), ids.end(), instructionID) != ids.end();
  };
  // An id sits in the scheduled list until it is echoed and in the sent list afterwards, so both
  // are searched to keep a repeated delivery from running twice.
  if (has(sentInstructions_) || has(scheduledInstructions_)) return;
  instructionsToBeExecutedThisFrame_.emplace_back(instructionID, clientStartedBP, blueprintID, startFrame,
                                                  startAt, 0);
  scheduledInstructions_.push_back(instructionID);
}

void PlayerController::AddScheduledProxyInstruction(std::int32_t instructionID,
                                                    std::int32_t clientStartedNewBP, std::int32_t blueprintID,
                                                    bool deactivate) {
  auto has = [instructionID](const std::vector<std::int32_t>& ids) {
    return std::find(ids.begin(), ids.end(), instructionID) != ids.end();
  };
  // The history still knows an id after the scheduled list has been emptied. It holds 32 ids, and
  // the oldest goes when a 33rd is added.
  if (has(scheduledInstructions_) || has(proxyInstructionHistory_)) return;
  instructionsToBeExecutedThisFrame_.emplace_back(instructionID, clientStartedNewBP, blueprintID, 0,
                                                  deactivate ? DEACTIVATE_BLUEPRINT_START_AT : 0, 0);
  scheduledInstructions_.push_back(instructionID);
  proxyInstructionHistory_.push_back(instructionID);
  if (proxyInstructionHistory_.size() > PROXY_INSTRUCTION_HISTORY)
    proxyInstructionHistory_.erase(proxyInstructionHistory_.begin());
}

IControllerCommandInput& PlayerController::SaveServerInstructionsToInput(IControllerCommandInput& input) {
  using Setter = void (IControllerCommandInput::*)(int32_t);
  // Slot k is written through entry k. The table must stay as long as INSTRUCTIONS_PER_COMMAND,
  // because a missing entry would be a null member pointer.
  static constexpr Setter kSlots[INSTRUCTIONS_PER_COMMAND] = {
      &IControllerCommandInput::SetInstruction0, &IControllerCommandInput::SetInstruction1,
      &IControllerCommandInput::SetInstruction2, &IControllerCommandInput::SetInstruction3,
      &IControllerCommandInput::SetInstruction4, &IControllerCommandInput::SetInstruction5,
      &IControllerCommandInput::SetInstruction6, &IControllerCommandInput::SetInstruction7};
  // Clears all slots first, so those without an id hold 0 and not one left from earlier use of the
  // input.
  for (Setter slot : kSlots) (input.*slot)(0);
  // With ten ids scheduled, eight go out now and two stay in the queue in their order.
  std::size_t echoed = std::min(INSTRUCTIONS_PER_COMMAND, scheduledInstructions_.size());
  for (std::size_t k = 0; k < echoed; ++k) {
    (input.*kSlots[k])(scheduledInstructions_[k]);
    sentInstructions_.push_back(scheduledInstructions_[k]);
  }
  // Ids past the eighth wait for the next command, so the server hears of every one.
  scheduledInstructions_.erase(scheduledInstructions_.begin(),
                               scheduledInstructions_.begin() + static_cast<std::ptrdiff_t>(echoed));
  return input;
}

void PlayerController::ExecuteInstruction(const GSInstruction& instruction) {
  auto blueprint = GameActionListRegistry::GetBlueprint(instruction.BlueprintID);
  // An unknown blueprint drops the instruction after logging; its id is still echoed, as it was
  // scheduled when it arrived.
  if (!blueprint) {
    Log::Error("Invalid blueprint in instruction");
    return;
  }
  if (instruction.StartAt == DEACTIVATE_BLUEPRINT_START_AT) {
    DeactivateBlueprint(instruction.ClientStartedBlueprintFrame, blueprint->BlueprintID());
    return;
  }
  // Must precede the activation, or the dying blueprint would finish its own new actions.
  TryNewBlueprintInterrupt(*blueprint);
  // The actions count from the current command frame, not from the instruction's start frame, and
  // carry no input, item or two-handed weapon.
  ActivateNewActions(instruction.ClientStartedBlueprintFrame, false, INPUT_ACTION::Unset, *blueprint,
                     cmdFrame_, 0);
  if (!blueprint->SoundOnStarted.empty()) {
    auto audio = AudioManager::Instance();
    if (audio && playerReferences_ != nullptr && playerReferences_->PlayerAudioSource() != nullptr) {
      audio->PlayBlueprintSound(blueprint->SoundOnStarted, *playerReferences_->PlayerAudioSource(),
                                kStartSoundVolume);
    }
  }
  if (HasEntity() && GetEntity().HasControl() && !blueprint->TextOnStarted.empty())
    Toast(blueprint->TextOnStarted);
}

void PlayerController::DeactivateBlueprint(std::int32_t clientStartedBPFrame, std::int32_t blueprintID) {
  for (auto& action : activeGameActions_) {
    if (action->GameAction().BlueprintID() != blueprintID || action->HasFinished()) continue;
    // A frame of zero or less ends every start of the blueprint; a positive one ends only the
    // start made at that frame.
    if (clientStartedBPFrame > 0 && action->ClientStartedBlueprintFrame() != clientStartedBPFrame) continue;
    // The action is marked and not erased here, so the loop stays valid; ProcessActiveActions
    // removes it later.
    action->FinishPrematurely();
  }
}

void PlayerController::TryNewBlueprintInterrupt(const GameActionBlueprint& blueprint) {
  if (blueprint.BlueprintID() != DYING_BLUEPRINT) return;
  bool hasAnimation = std::any_of(
      blueprint.GameActions.begin(), blueprint.GameActions.end(),
      [](const auto& d) { return d.ActionType() == static_cast<std::int32_t>(GAME_ACTION_TYPE::Animation); });
  // Without an animation to take over, the running actions are left as they are.
  if (!hasAnimation) {
    Log::Error("Interrupt animation unset for blueprint " + std::to_string(blueprint.BlueprintID()));
    return;
  }
  InterruptActiveActions(true);
}

void PlayerController::InterruptActiveActions(bool interruptDebuffs) {
  for (auto& action : activeGameActions_) {
    if (action->HasFinished()) continue;
    // With true, everything but endless actions is finished, whether interruptible or not; with
    // false, only the interruptible ones are.
    if (interruptDebuffs ? !action->IsEndless() : action->IsInterruptible()) action->FinishPrematurely();
  }
  // New starts remain blocked until something lifts it, but with the limit at 0 a press from frame
  // 1 on can already be buffered.
  addingNewActionsBlocked_ = true;
  actionBufferBlockedUntil_ = 0;
}

// --- frame texts ---

std::string PlayerController::FormatFrameText(const std::string& shorter, const std::string& longer) {
  std::size_t pad = longer.size() > shorter.size() ? longer.size() - shorter.size() : 0;
  return std::string(2 * pad, ' ') + shorter;
}

std::string PlayerController::FormatServerFrame() const {
  std::int32_t frame = HasEntity() ? GetEntity().GetRuntime().ServerFrame() : cmdFrame_;
  return FormatFrameText(std::to_string(frame), "SERVER FRAME");
}

std::string PlayerController::FormatCommandFrame(std::int32_t frame) const {
  return FormatFrameText(std::to_string(frame), "CMD FRAME");
}

}  // namespace Vellgard
