#include "server_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animator.h"
#include "engine/objects.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/item_type.h"
#include "game/player/animation_controller.h"
#include "game/player/frame_finisher.h"
#include "game/player/game_actions/active_game_action.h"
#include "game/player/player_active_inventory.h"
#include "game/player/player_active_stats.h"
#include "game/player/player_references.h"
#include "game/player/player_render_template.h"
#include "game/player/stamina_stat.h"
#include "game/player/status_effect_manager.h"
#include "game/player/temporary_object_manager.h"

namespace testsupport {

using Vellgard::ITEM_TYPE;

namespace {

// The worn items come from the game's catalogue; a server without a client beside it loads
// one of its own, kept for the whole run.
void EnsureCatalogue() {
  if (Vellgard::ItemRegistry::Instance()) return;
  engine::GameObject& holder = engine::GameObject::Create("ServerItemRegistry");
  engine::KeepAcrossScenes(holder);
  holder.AddComponent<Vellgard::ItemRegistry>().Load();
}

}  // namespace

// The controller of a server player: tells the match which attacks its step started.
class ServerPlayer::MatchController final : public Vellgard::PlayerController {
 public:
  StartedCallback started;
  void OnNewBlueprintStartedByClient(std::int32_t blueprint, std::int32_t) override {
    if (started) started(blueprint);
  }
  // The match decides pickups on its own sectors; a client in the same process keeps its
  // collectables.
  void CheckPickups() override {}
};

// The body's effects as its step reads them: those of its running actions and the match's.
class ServerPlayer::MatchEffects final : public Vellgard::IStatusEffectManager {
 public:
  explicit MatchEffects(Vellgard::StatusEffectManager& own) : own_(own) {}
  std::vector<Vellgard::STATUS_EFFECT_ID> given;

  void SetController(Vellgard::PlayerController* controller) override { own_.SetController(controller); }
  bool IsStatusEffectActive(Vellgard::STATUS_EFFECT_ID effect) const override {
    return own_.IsStatusEffectActive(effect) || std::find(given.begin(), given.end(), effect) != given.end();
  }
  void EnableStatusEffect(std::int32_t effectId, Vellgard::StatusEffectGameAction& action) override {
    own_.EnableStatusEffect(effectId, action);
  }
  void DisableStatusEffect(std::int32_t effectId, Vellgard::StatusEffectGameAction& action) override {
    own_.DisableStatusEffect(effectId, action);
  }

 private:
  Vellgard::StatusEffectManager& own_;
};

ServerPlayer::ServerPlayer(const std::string& name, const Vellgard::InventoryDbEntry& outfit,
                           StartedCallback started)
    : root_((EnsureCatalogue(), engine::GameObject::Create("ServerPlayer"))),
      references_(root_.AddComponent<Vellgard::PlayerReferences>()),
      stats_(root_.AddComponent<Vellgard::PlayerActiveStats>()),
      inventory_(root_.AddComponent<Vellgard::PlayerActiveInventory>()),
      effects_(root_.AddComponent<Vellgard::StatusEffectManager>()),
      temporaryObjects_(root_.AddComponent<Vellgard::TemporaryObjectManager>()),
      controller_(root_.AddComponent<MatchController>()),
      matchEffects_(std::make_unique<MatchEffects>(effects_)) {
  // A client loading its match scene in the same process leaves the server's players alone.
  engine::KeepAcrossScenes(root_);
  rootRef_ = engine::Ref<engine::GameObject>(&root_);
  // The server writes the state of its own copy.
  state_.Storage().SetAuthority(true, false);
  state_.SetPlayerName(name);
  engine::GameObject& simulationRoot = engine::GameObject::Create("SimulationRoot", &root_.transform());
  // The client's simulated rig with its animator, so the hands swing here as they do there.
  engine::Transform& rig = Vellgard::PlayerRenderTemplate::BuildSimulatedRig(simulationRoot.transform());
  references_.simulationRootTransform = engine::Ref<engine::Transform>(&simulationRoot.transform());
  references_.simulationRigTransform = engine::Ref<engine::Transform>(&rig);
  references_.weaponSimulationTransform = rig.Find(Vellgard::PlayerRenderTemplate::kMainWeaponPath);
  references_.offhandWeaponSimulationTransform = rig.Find(Vellgard::PlayerRenderTemplate::kOffWeaponPath);
  references_.simulationColliderTransform = rig.Find(Vellgard::PlayerRenderTemplate::kColliderPath);
  references_.temporaryObjectManager = engine::Ref<engine::Component>(&temporaryObjects_);

  static_cast<MatchController&>(controller_).started = std::move(started);
  controller_.SetReferences(&references_);
  controller_.SetActiveStats(&stats_);
  controller_.SetActiveInventory(&inventory_);
  controller_.SetStatusEffects(matchEffects_.get());
  controller_.SetAnimationController(std::make_unique<Vellgard::AnimationController>(
      *rig.gameObject().GetComponent<engine::Animator>(), &controller_));
  stats_.Activate(controller_, state_);
  effects_.Set(controller_);
  temporaryObjects_.Set(controller_);
  inventory_.playerReferences = engine::Ref<Vellgard::PlayerReferences>(&references_);
  inventory_.playerActiveStats = engine::Ref<Vellgard::PlayerActiveStats>(&stats_);
  const std::pair<ITEM_TYPE, std::int32_t> worn[] = {{ITEM_TYPE::TORSO, outfit.Torso},
                                                     {ITEM_TYPE::HELMET, outfit.Helmet},
                                                     {ITEM_TYPE::MAIN_WEAPON, outfit.MainWeapon},
                                                     {ITEM_TYPE::OFF_HAND_WEAPON, outfit.OffHandWeapon},
                                                     {ITEM_TYPE::SHOULDERS, outfit.Shoulders},
                                                     {ITEM_TYPE::AMULET, outfit.Amulet}};
  for (const auto& [slot, id] : worn)
    if (id != 0) inventory_.OnItemChanged(slot, id);
  inventory_.Set(controller_);
  // Sized by its level, as a client's player is when it attaches.
  controller_.RefreshSize();
  SetStamina(Vellgard::StaminaStat::DEFAULT_MAX_STAMINA);
  // Without an entity the controller owns its player, as the server does.
  controller_.SetIsEnabled(true);
}

ServerPlayer::~ServerPlayer() {
  // Gone already when the engine that held it shut down first.
  if (rootRef_) engine::DestroyImmediate(*rootRef_);
}

void ServerPlayer::Execute(Vellgard::ControllerCommand& command) {
  // The step takes the direction as given; a full stick is as far as a player can push it.
  // The wire rounds each axis to 0.001, which may lengthen a full stick a little; a client
  // predicted with that, so it stands.
  constexpr float kWireSlack = 0.001F;
  auto& input = command.Input();
  const replication::Vector3 d = input.MouseDirection();
  const float length = std::hypot(d.x, d.y);
  if (length > 1.0F + kWireSlack) input.SetMouseDirection({d.x / length, d.y / length, 0});
  controller_.ExecuteCommand(command, false);
}

engine::Vector2 ServerPlayer::WeaponPosition() const {
  const engine::Vector3 p = references_.WeaponSimulationTransform()->position();
  return {p.x, p.y};
}

engine::Vector2 ServerPlayer::Position() const {
  const engine::Vector3 p = root_.transform().position();
  return {p.x, p.y};
}

void ServerPlayer::Place(engine::Vector2 position) {
  root_.transform().SetPosition({position.x, position.y, 0});
}

float ServerPlayer::Heading() const {
  float degrees = references_.SimulationRootTransform()->localEulerAngles().z;
  if (degrees < 0) degrees += 360.0F;
  return degrees >= 360.0F ? 0.0F : degrees;
}

void ServerPlayer::SetHeading(float degrees) {
  references_.SimulationRootTransform()->SetLocalEulerAngles({0, 0, degrees});
}

std::int32_t ServerPlayer::Stamina() const { return stats_.StaminaValue().LocalValue(); }

void ServerPlayer::SetStamina(std::int32_t value) { stats_.StaminaValue().SetStamina(value); }

void ServerPlayer::SetMatchEffects(std::vector<Vellgard::STATUS_EFFECT_ID> effects) {
  matchEffects_->given = std::move(effects);
}

void ServerPlayer::SetSize(std::int32_t size) {
  if (state_.ActiveStats().Size() == size) return;
  state_.ActiveStats().SetSize(size);
  // A client's size stat hears the change; the server's copy is told.
  stats_.Size().OnValueChanged();
}

float ServerPlayer::Scale() const { return references_.SimulationRigTransform()->localScale().x; }

void ServerPlayer::SetAlive(bool alive) {
  controller_.SetIsDead(!alive);
  if (!alive) {
    for (auto& action : controller_.ActiveGameActions()) action->Remove();
    controller_.ActiveGameActions().clear();
    controller_.SetAddingNewActionsBlocked(false);
  }
  controller_.SetIsEnabled(alive);
}

}  // namespace testsupport
