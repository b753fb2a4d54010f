/*
 * Shows a projectile as a sprite with a light and moves it along a straight line. Starting creates
 * two objects, one for rendering and one for simulation, and joins them in a record given to the
 * temporary object manager. Processing moves only the simulation transform, and the render object
 * stays hidden until a fixed delay has passed. Finishing hides it again. The later steps depend on
 * the record made at the start and do nothing without it.
 */
#include "game/player/game_actions/visual_effect_game_action.h"

#include <string>

#include "base/slog/log.h"
#include "engine/light_2d.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/visual_effect_registry.h"
#include "game/player/game_actions/game_action_enums.h"
#include "game/player/game_actions/hitbox_game_action.h"
#include "game/player/i_player_active_stats.h"
#include "game/player/i_temporary_object_manager.h"
#include "game/player/player_controller.h"

namespace Vellgard {

namespace {
// The sprite is drawn this many times the projectile's radius.
constexpr float kRenderScalePerRadius = 3.125F;
constexpr std::int32_t kDefaultLayerBit = 1 << 0;
const engine::Color kMineLightColor{0, 1, 0, 0.3F};
const engine::Color kOthersLightColor{1, 0, 0, 0.3F};
}  // namespace

// Absent parameters fall back to 0, each with an error line from the lookup: no travel, no
// rolling, or a sprite scaled to nothing.
VisualEffectGameAction::VisualEffectGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame,
                                               std::int32_t endFrame, INPUT_ACTION inputAction, bool interruptible,
                                               bool isEndless, const GameActionWithParams& description,
                                               PlayerController& controller)
    : ActiveGameAction(clientStartedBlueprintFrame, startFrame, endFrame, interruptible, isEndless, description,
                       controller),
      speed_(description.GetFloatParam(EFFECT_FLOATPARAM_TYPES::SPEED).value_or(0)),
      rollingSpeed_(description.GetFloatParam(EFFECT_FLOATPARAM_TYPES::ROLLING_SPEED).value_or(0)),
      radius_(description.GetFloatParam(EFFECT_FLOATPARAM_TYPES::RADIUS).value_or(0)),
      layerMask_(kDefaultLayerBit),
      mirrored_(inputAction == INPUT_ACTION::SpecialAbility) {}

void VisualEffectGameAction::OnStarted() {
  PlayerController& controller = Controller();
  ITemporaryObjectManager* manager = controller.TemporaryObjectManager();
  engine::Transform* collider = controller.ColliderSimulationT();
  // Leaving here keeps temporaryObject_ unset, which OnProcess and OnFinished test before they
  // touch it.
  if (manager == nullptr || collider == nullptr) return;
  // HasEntity comes first so that GetEntity is asked only when there is an entity.
  bool mine = controller.HasEntity() && controller.GetEntity().HasControl();
  engine::GameObject& render = CreateRenderObject(mine);
  std::string group = "BP:" + std::to_string(GameAction().BlueprintID()) + "-VisualEffect";
  engine::GameObject& simulation = manager->CreateTemporaryObject(group, TEMPORARY_OBJECT_TYPE::Empty);
  simulation.SetName("VisualEffect-Simulation");
  auto object = std::make_shared<ActionTemporaryObject>();
  object->Enabled = true;
  object->SimulationSourceT = engine::Ref<engine::Transform>(&simulation.transform());
  // Source and simulation share one transform, so whatever OnProcess moves is also what the source
  // reference sees.
  object->SimulationT = object->SimulationSourceT;
  object->RenderT = engine::Ref<engine::Transform>(&render.transform());
  // The start position and direction are captured once. The effect keeps its line even if the
  // player moves or turns afterwards.
  object->StartingPosition = collider->position();
  object->StartingForward = collider->rotation() * engine::Vector3{1, 0, 0};
  temporaryObject_ = object;
  manager->AddTemporaryObject(object);
}

// Needs a temporary object manager, which it uses unchecked; OnStarted has tested it before
// calling.
engine::GameObject& VisualEffectGameAction::CreateRenderObject(bool mine) {
  PlayerController& controller = Controller();
  std::string group = "BP:" + std::to_string(GameAction().BlueprintID()) + "-VisualEffect";
  engine::GameObject& render =
      controller.TemporaryObjectManager()->CreateTemporaryObject(group, TEMPORARY_OBJECT_TYPE::Empty);
  // Without stats the level counts as 1, which leaves the radius at its base value.
  std::int32_t level = controller.ActiveStats() != nullptr ? controller.ActiveStats()->CurrentLevel() : 1;
  // Uses the hitbox's own formula, so the drawn size grows with level at the same rate as the hit
  // circle.
  float r = HitboxGameAction::CalculateRadius(radius_, level);

  auto registry = VisualEffectRegistry::Instance();
  const engine::GameObject* projectileTemplate = registry ? registry->ProjectileTemplate().Get() : nullptr;
  // The template lends only its look: sorting order and colour here, the light's sprite below. The
  // picture itself comes from the projectile's settings, and each source may be absent without
  // stopping the others.
  const engine::SpriteRenderer* templateSprite =
      projectileTemplate != nullptr ? projectileTemplate->GetComponent<engine::SpriteRenderer>() : nullptr;
  const engine::Light2D* templateLight =
      projectileTemplate != nullptr ? projectileTemplate->GetComponentInChildren<engine::Light2D>(true) : nullptr;

  auto& sprite = render.AddComponent<engine::SpriteRenderer>();
  auto projectile = GameAction().GetIntParam(EFFECT_INT_TYPES::PROJECTILE);
  if (registry && projectile) {
    if (auto settings = registry->GetProjectileSettings(static_cast<PROJECTILE_ID>(*projectile))) {
      sprite.SetSprite(engine::Sprite::Load(settings->Sprite()));
    }
  }
  if (templateSprite != nullptr) {
    sprite.SetSortingOrder(templateSprite->sortingOrder());
    sprite.SetColor(templateSprite->color());
  }
  // Sprite and light both start disabled; OnProcess turns them on together at the reveal frame.
  sprite.SetEnabled(false);
  // A radius of 0.4 at level 3 grows to 0.8, giving a scale of 3.125 * 0.8 = 2.5 on x and y.
  render.transform().SetLocalScale({kRenderScalePerRadius * r, kRenderScalePerRadius * r, 0});

  auto* light = render.GetComponent<engine::Light2D>();
  // A light already on the object is reused, and one is added only when there is none.
  if (light == nullptr) light = &render.AddComponent<engine::Light2D>();
  if (templateLight != nullptr) light->sprite = templateLight->sprite;
  light->color = mine ? kMineLightColor : kOthersLightColor;
  light->SetEnabled(false);
  render.SetName("VisualEffect-Render");
  return render;
}

// Expects temporaryObject_ to be set, which both callers check. The render transform is tested
// separately, because the record can outlast the object it refers to.
void VisualEffectGameAction::SetRenderVisible(bool visible) {
  engine::Transform* render = temporaryObject_->RenderT.Get();
  if (render == nullptr) return;
  if (auto* sprite = render->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(visible);
  if (auto* light = render->gameObject().GetComponentInChildren<engine::Light2D>(true)) light->SetEnabled(visible);
}

void VisualEffectGameAction::OnProcess(std::int32_t frame) {
  if (!temporaryObject_) return;
  engine::Transform* simulation = temporaryObject_->SimulationT.Get();
  if (simulation == nullptr) return;
  // An exact match, so the reveal happens when this very frame is processed and not on later ones.
  if (frame == StartFrame() + REVEAL_DELAY_FRAMES) {
    SetRenderVisible(true);
    hasSphereStarted_ = true;
    if (engine::Transform* collider = Controller().ColliderSimulationT()) {
      // Takes the player's rotation at the reveal, not at the start. When rolling is on, the last
      // step of this method replaces it in the same call if the frame is within the span.
      simulation->SetEulerAngles(collider->eulerAngles());
    }
  }
  if (frame < StartFrame() || frame > EndFrame()) return;
  float d = static_cast<float>(frame - StartFrame());
  // The position is computed from the start rather than added up, so processing a frame twice
  // gives the same place. With start frame 100 and speed 0.2, frame 110 lies 2 units along the
  // starting direction.
  simulation->SetPosition(temporaryObject_->StartingPosition + temporaryObject_->StartingForward * (d * speed_));
  // The angle follows the same rule: a rolling speed of 15 gives 150 degrees after 10 frames. Zero
  // or a negative speed leaves the rotation alone.
  if (rollingSpeed_ > 0) simulation->SetEulerAngles({0, 0, rollingSpeed_ * d});
}

void VisualEffectGameAction::OnFinished() {
  if (!temporaryObject_) {
    Log::Warn("Temporary object null");
    return;
  }
  // Hides the picture and its light but keeps the record and both objects.
  SetRenderVisible(false);
}

}  // namespace Vellgard
