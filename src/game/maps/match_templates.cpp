#include "game/maps/match_templates.h"

#include <cmath>
#include <string>

#include "engine/circle_collider_2d.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/effects/corpse.h"
#include "game/maps/jormungandr_controller_proxy.h"
#include "game/maps/jormungandr_references.h"
#include "game/maps/leaderboard_refresher.h"
#include "game/maps/map_settings.h"
#include "game/maps/naglfar_controller_proxy.h"

namespace Vellgard {
namespace {

engine::SpriteRenderer& Picture(engine::GameObject& go, const char* sprite, const char* layer, int order,
                                float size) {
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  if (*sprite != '\0') renderer.SetSprite(engine::Sprite::Load(sprite));
  renderer.SetSortingLayerName(layer);
  renderer.SetSortingOrder(order);
  const float across =
      renderer.sprite() != nullptr && renderer.sprite()->size().x > 0 ? renderer.sprite()->size().x : 1.0F;
  go.transform().SetLocalScale({size / across, size / across, 1.0F});
  return renderer;
}

engine::GameObject& Template(const char* name, engine::Transform* parent) {
  auto& go = engine::GameObject::Create(name, parent);
  go.SetActive(false);
  return go;
}

}  // namespace

engine::GameObject& MatchTemplates::Collectable(engine::Transform* parent, const MapLayers& layers) {
  auto& go = Template("Collectable", parent);
  go.SetLayer(layers.collectable);
  auto& picture = engine::GameObject::Create("Sprite", &go.transform());
  Picture(picture, "collectable_rune", "Decoration", 10, 0.7F);
  auto& trigger = go.AddComponent<engine::CircleCollider2D>();
  trigger.SetRadius(0.29F);
  trigger.SetIsTrigger(true);
  return go;
}

engine::GameObject& MatchTemplates::Corpse(engine::Transform* parent) {
  auto& go = Template("Corpse", parent);
  // The first child is the blood pool: its scale is the radius of the water test.
  auto& blood = engine::GameObject::Create("Blood", &go.transform());
  Picture(blood, "blood_pool", "Decoration", 20, 1.0F);
  auto& main = engine::GameObject::Create("MainWeapon", &go.transform());
  auto& off = engine::GameObject::Create("OffHandWeapon", &go.transform());
  auto& corpse = go.AddComponent<Vellgard::Corpse>();
  corpse.bloodNew = blood.transform();
  corpse.mainWeapon = &Picture(main, "", "Decoration", 22, 1.0F);
  corpse.offHandWeapon = &Picture(off, "", "Decoration", 21, 1.0F);
  return go;
}

engine::GameObject& MatchTemplates::Blood(engine::Transform* parent) {
  auto& go = Template("Blood", parent);
  Picture(go, "blood_pool", "Decoration", 15, 0.6F);
  return go;
}

engine::GameObject& MatchTemplates::Projectile(engine::Transform* parent) {
  auto& go = Template("Projectile", parent);
  Picture(go, "projectile_arrow", "Players", 50, 0.6F);
  return go;
}

engine::GameObject& MatchTemplates::Serpent(engine::Transform* parent, int segments) {
  auto& go = Template("Jormungandr", parent);
  auto& simulation = engine::GameObject::Create("SimulationRoot", &go.transform());
  auto& render = engine::GameObject::Create("Render", &simulation.transform());
  // The body coils behind the head, thinning toward the tail.
  for (int i = segments; i >= 1; --i) {
    auto& segment = engine::GameObject::Create("Body" + std::to_string(i), &render.transform());
    const float size = 3.2F - 0.25F * static_cast<float>(i);
    Picture(segment, "serpent_body", "Hazards", 10 - i, size);
    segment.transform().SetLocalPosition(
        {-2.2F * static_cast<float>(i), 1.2F * std::sin(static_cast<float>(i)), 0.0F});
  }
  auto& head = engine::GameObject::Create("Head", &render.transform());
  Picture(head, "serpent_head", "Hazards", 20, 5.0F);
  head.transform().SetLocalPosition({1.8F, 0.0F, 0.0F});
  auto& tongue = engine::GameObject::Create("Tongue", &render.transform());
  Picture(tongue, "serpent_tongue", "Hazards", 19, 2.5F);
  tongue.transform().SetLocalPosition({5.2F, 0.0F, 0.0F});
  auto& poison = engine::GameObject::Create("Poison", &go.transform());
  Picture(poison, "serpent_poison", "Hazards", 5, 14.0F);
  // In front of the head, where the tongue spits.
  poison.transform().SetLocalPosition({10.0F, 0.0F, 0.0F});
  poison.SetActive(false);

  auto& references = go.AddComponent<JormungandrReferences>();
  references.simulationRootTransform = simulation.transform();
  references.renderGO = render;
  auto& proxy = go.AddComponent<JormungandrControllerProxy>();
  proxy.playerReferences = references;
  proxy.poisonObject = poison;
  return go;
}

engine::GameObject& MatchTemplates::ShipController(engine::Transform* parent) {
  auto& go = Template("Naglfar", parent);
  go.AddComponent<NaglfarControllerProxy>();
  return go;
}

engine::GameObject& MatchTemplates::Leaderboard(engine::Transform* parent) {
  auto& go = Template("Leaderboard", parent);
  go.AddComponent<LeaderboardRefresher>();
  return go;
}

}  // namespace Vellgard
