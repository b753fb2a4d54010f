/*
 * Lets a test step a player controller without an entity. PlayerRig builds the object and hands
 * the controller its parts; a test then binds blueprints from MakeBlueprint to input actions,
 * steps commands from MakeCommand and looks at the parts' public fields. State passes both ways
 * through those fields: stamina, level and active effects are set by the test and returned to
 * whoever asks, while charges, warnings and call lists fill up as the parts are called.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "game/game_settings/complete_item.h"
#include "game/player/action_temporary_object.h"
#include "game/player/game_actions/game_action_blueprint.h"
#include "game/player/i_animation_controller.h"
#include "game/player/i_player_active_inventory.h"
#include "game/player/i_player_active_stats.h"
#include "game/player/i_status_effect_manager.h"
#include "game/player/i_temporary_object_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_references.h"
#include "schema/controller_command.h"

// Stand-ins for the parts of a player object that the command step calls, recording what it
// asks of them, and a player object built from them.
namespace vellgard_test {

// Stamina that regenerates by 2 a frame up to its maximum unless blocked.
class FakeStamina final : public Vellgard::IStaminaStat {
 public:
  std::int32_t value = 100;
  std::int32_t max = 100;
  bool blocked = false;
  std::vector<std::int32_t> charges;

  std::int32_t LocalValue() const override { return value; }
  bool StaminaRegenBlocked() const override { return blocked; }
  void SetStaminaRegenBlocked(bool b) override { blocked = b; }
  // A first execution takes the block from the controller, so Activate must have set `controller`
  // by then; a repeated one uses the stored answer, so that it ends as the first did. At 99 of 100
  // the gain is cut to 1.
  void TryRegenerateStamina(bool first, bool storedBlocked) override {
    blocked = first ? controller->AddingNewActionsBlocked() : storedBlocked;
    if (!blocked && value < max) value = std::min(value + 2, max);
  }
  // Nothing stops at zero here: charging 30 from 20 leaves -10. The charge is logged as asked, so
  // a test can tell one large charge from several small ones.
  void UseStamina(std::int32_t v) override {
    value -= v;
    charges.push_back(v);
  }
  void SetStamina(std::int32_t v) override { value = v; }

  // Borrowed, and null until FakeStats::Activate runs.
  Vellgard::PlayerController* controller = nullptr;
};

class FakeStats final : public engine::Behaviour, public Vellgard::IPlayerActiveStats {
 public:
  FakeStamina stamina;
  std::int32_t level = 1;
  // The frame of each "not enough stamina" notice, in call order.
  std::vector<std::int32_t> noStaminaWarnings;

  void Activate(Vellgard::PlayerController& controller) override { stamina.controller = &controller; }
  Vellgard::IStaminaStat& Stamina() override { return stamina; }
  std::int32_t CurrentLevel() const override { return level; }
  void PrintNotEnoughStamina(std::int32_t frame) override { noStaminaWarnings.push_back(frame); }
};

class FakeInventory final : public engine::Behaviour, public Vellgard::IPlayerActiveInventory {
 public:
  std::map<Vellgard::INPUT_ACTION, Vellgard::BlueprintWithInputAction> bound;
  std::int32_t speedBonus = 0;

  void Bind(Vellgard::INPUT_ACTION action, std::shared_ptr<const Vellgard::GameActionBlueprint> blueprint,
            std::int32_t itemId = 40, bool twoHanded = false) {
    // The old entry has to go first, as emplace leaves an existing key untouched. Rebinding an
    // action thus ends the life of the blueprint pointer handed out for it; those of other actions
    // stay valid.
    bound.erase(action);
    bound.emplace(action, Vellgard::BlueprintWithInputAction(
                              std::move(blueprint), static_cast<std::int32_t>(action), twoHanded, itemId));
  }
  void Set(Vellgard::PlayerController&) override {}
  // Null means nothing is bound to the action. The second argument is ignored, so a binding holds
  // whatever its value.
  const Vellgard::BlueprintWithInputAction* GetCurrentBlueprint(Vellgard::INPUT_ACTION action,
                                                                std::int32_t) override {
    auto found = bound.find(action);
    return found == bound.end() ? nullptr : &found->second;
  }
  std::int32_t SpeedBonus() const override { return speedBonus; }
};

class FakeStatusEffects final : public engine::Behaviour, public Vellgard::IStatusEffectManager {
 public:
  // Set by the test alone: enabling or disabling an effect is logged in `calls` but does not
  // change this set.
  std::set<Vellgard::STATUS_EFFECT_ID> active;
  // "+id" for each enable, "-id" for each disable, in order.
  std::vector<std::string> calls;

  void SetController(Vellgard::PlayerController*) override {}
  bool IsStatusEffectActive(Vellgard::STATUS_EFFECT_ID effect) const override {
    return active.count(effect) > 0;
  }
  void EnableStatusEffect(std::int32_t id, Vellgard::StatusEffectGameAction&) override {
    calls.push_back("+" + std::to_string(id));
  }
  void DisableStatusEffect(std::int32_t id, Vellgard::StatusEffectGameAction&) override {
    calls.push_back("-" + std::to_string(id));
  }
};

class FakeTemporaryObjects final : public engine::Behaviour, public Vellgard::ITemporaryObjectManager {
 public:
  // Shares ownership, so a test can still inspect an object after the controller has let go of it.
  std::vector<std::shared_ptr<Vellgard::ActionTemporaryObject>> registered;
  int destroyed = 0;
  std::vector<std::string> groupKeys;

  void Set(Vellgard::PlayerController&) override {}
  // Makes a fresh child of this object on each call, named after the group key; nothing is reused,
  // even for a key seen before.
  engine::GameObject& CreateTemporaryObject(const std::string& groupKey,
                                            Vellgard::TEMPORARY_OBJECT_TYPE) override {
    groupKeys.push_back(groupKey);
    return engine::GameObject::Create(groupKey, &transform());
  }
  void AddTemporaryObject(std::shared_ptr<Vellgard::ActionTemporaryObject> object) override {
    registered.push_back(std::move(object));
  }
  // Counts the request and leaves both the object and `registered` as they are.
  void DestroyTemporaryObject(Vellgard::ActionTemporaryObject&) override { ++destroyed; }
  void AddObjectToBeDisabled(std::shared_ptr<Vellgard::ActionTemporaryObject>) override {}
};

class FakeAnimation final : public Vellgard::IAnimationController {
 public:
  // The log is borrowed: the controller owns this object while PlayerRig owns the strings, so the
  // controller must not be stepped once its rig is gone.
  explicit FakeAnimation(std::vector<std::string>& calls) : calls_(calls) {}
  void Update() override { calls_.push_back("Update"); }
  void StopAttack() override { calls_.push_back("StopAttack"); }
  void SetMovement(bool moving) override { calls_.push_back(moving ? "Moving" : "Still"); }
  void StartAnimation(std::int32_t id, bool mirrored) override {
    calls_.push_back("Start " + std::to_string(id) + (mirrored ? " mirrored" : ""));
  }
  // Every attach restarts it; the recorded steps are those of the frames.
  void Restart() override {}

 private:
  std::vector<std::string>& calls_;
};

// A player object: root (controller, references, parts) > simulation root > rig > collider.
template <class Controller = Vellgard::PlayerController>
struct PlayerRig {
  // Member initializers have already created the root and its components when this body runs, so
  // only the child transforms and the links between the parts remain to be made.
  explicit PlayerRig(float colliderRadius = 0.5F) {
    engine::GameObject& simRoot = engine::GameObject::Create("SimulationRoot", &root.transform());
    engine::GameObject& rig = engine::GameObject::Create("Rig", &simRoot.transform());
    engine::GameObject& collider = engine::GameObject::Create("Collider", &rig.transform());
    // The scale is the radius itself, not the diameter: 0.5 gives a scale of 0.5 in x and y.
    collider.transform().SetLocalScale({colliderRadius, colliderRadius, 1});
    references.simulationRootTransform = engine::Ref<engine::Transform>(&simRoot.transform());
    references.simulationRigTransform = engine::Ref<engine::Transform>(&rig.transform());
    references.simulationColliderTransform = engine::Ref<engine::Transform>(&collider.transform());
    references.temporaryObjectManager = engine::Ref<engine::Component>(&temporaryObjects);
    controller.SetReferences(&references);
    controller.SetActiveStats(&stats);
    controller.SetActiveInventory(&inventory);
    controller.SetStatusEffects(&effects);
    controller.SetAnimationController(std::make_unique<FakeAnimation>(animation));
    // Gives the stamina the controller it asks about blocked actions on a first execution.
    stats.Activate(controller);
    // Stepped on its own, without an entity, the controller stands for the local player.
    controller.SetIsEnabled(true);
  }

  engine::Transform& SimulationRoot() const { return *references.simulationRootTransform; }

  // The order of these members matters: each component below is added to `root`, which therefore
  // has to be initialized first.
  engine::GameObject& root = engine::GameObject::Create("Player");
  Vellgard::PlayerReferences& references = root.AddComponent<Vellgard::PlayerReferences>();
  FakeStats& stats = root.AddComponent<FakeStats>();
  FakeInventory& inventory = root.AddComponent<FakeInventory>();
  FakeStatusEffects& effects = root.AddComponent<FakeStatusEffects>();
  FakeTemporaryObjects& temporaryObjects = root.AddComponent<FakeTemporaryObjects>();
  // Declared ahead of the constructor's use of it: FakeAnimation writes its steps here.
  std::vector<std::string> animation;
  Controller& controller = root.AddComponent<Controller>();
};

struct Press {
  bool left = false;
  bool right = false;
};

// The frame serves as the command's number too. Moving follows from the direction: {0, 0} stands
// still, {0, 1} walks. To turn without walking, a test must change the returned command's input.
inline std::unique_ptr<Vellgard::ControllerCommand> MakeCommand(std::int32_t frame, bool first,
                                                                engine::Vector2 direction = {},
                                                                Press press = {}) {
  auto command = Vellgard::ControllerCommand::Create();
  command->SetQueued(static_cast<std::uint32_t>(frame), frame);
  command->SetFirstExecution(first);
  command->Input().SetMouseDirection({direction.x, direction.y, 0});
  command->Input().SetIsMoving(direction.x != 0 || direction.y != 0);
  command->Input().SetLeftButton(press.left);
  command->Input().SetRightButton(press.right);
  return command;
}

// Only the id, the actions and the two flags vary; the other constructor arguments are fixed, with
// no special item ability. The result is not const, so a test may still adjust it before passing
// it to Bind, which keeps it as const.
inline std::shared_ptr<Vellgard::GameActionBlueprint> MakeBlueprint(
    std::int32_t id, std::vector<Vellgard::GameActionWithParams> actions, bool interruptible = true,
    bool oneInstanceOnly = false) {
  Vellgard::BlueprintDbEntry entry;
  entry.SetBlueprintID(id);
  entry.SetInterruptible(interruptible);
  entry.SetOneInstanceOnly(oneInstanceOnly);
  return std::make_shared<Vellgard::GameActionBlueprint>(entry, std::move(actions), false,
                                                         Vellgard::SOUND_ID::Sword, -1.0F, -1.0F, "",
                                                         Vellgard::SPECIAL_ITEM_ABILITY::None, "");
}

}  // namespace vellgard_test
