/*
 * Builds the object trees of the match templates in code: each method creates the objects, puts
 * pictures, labels and game components on them, and wires the components together by reference.
 * Most of them start from Template, which makes a switched-off root; the player instead starts
 * from the tree PlayerRenderTemplate builds and finds its parts by path. Picture overwrites the
 * scale of its object, so a fixed scale has to be set after it. Sorting orders within a layer are
 * chosen to fit each other across the methods, so changing one can alter what covers what.
 */
#include "game/maps/match_templates.h"

#include <cmath>
#include <string>

#include "engine/animator.h"
#include "engine/circle_collider_2d.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/effects/corpse.h"
#include "game/maps/jormungandr_controller_proxy.h"
#include "game/maps/jormungandr_references.h"
#include "game/maps/leaderboard_refresher.h"
#include "game/maps/map_settings.h"
#include "game/maps/naglfar_controller_proxy.h"
#include "game/player/active_stats_ui.h"
#include "game/player/animation_controller.h"
#include "game/player/player_active_instructions.h"
#include "game/player/player_active_inventory.h"
#include "game/player/player_active_stats.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_controller_proxy.h"
#include "game/player/player_entity_event_receiver.h"
#include "game/player/player_references.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_render_template.h"
#include "game/player/player_simulation.h"
#include "game/player/player_status_effects.h"
#include "game/player/status_effect_manager.h"
#include "game/player/temporary_object_manager.h"
#include "game/ui/match/in_game_text_entry_new.h"
#include "game/ui/match/in_game_text_manager.h"
#include "game/ui/match/player_ui.h"
#include "game/ui/match/status_effect_ui.h"
#include "ui/world_label.h"

namespace Vellgard {
namespace {

// Scales the object so that the sprite comes out size world units across: a sprite 2 units wide
// with size 5 gets scale 2.5. Without a sprite, or with one of no width, the divisor is 1 and the
// scale is simply size.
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

// Switches the root off before the caller adds anything, so the parts are attached to an object
// that is already inactive.
engine::GameObject& Template(const char* name, engine::Transform* parent) {
  auto& go = engine::GameObject::Create(name, parent);
  go.SetActive(false);
  return go;
}

// The path runs from root, with a slash between levels. It must name an existing object, because
// the result is used without a check; renaming a part in PlayerRenderTemplate means changing the
// paths here too.
engine::GameObject& Part(const engine::GameObject& root, const char* path) {
  engine::Transform* found = root.transform().Find(path);
  return found->gameObject();
}

// A bar of the player's display: a white sliced picture the stats colour and size.
engine::Ref<engine::SpriteRenderer> Bar(engine::GameObject& go, engine::Color colour) {
  auto& fill = Picture(go, "white", "Players", 60, 1.0F);
  // Undoes the scale Picture has just set, since the sliced size below gives the bar its
  // measurements. If the white sprite were 4 units wide, the leftover scale of 0.25 would shrink
  // the bar to a quarter.
  go.transform().SetLocalScale({1.0F, 1.0F, 1.0F});
  fill.SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  fill.SetSize({ActiveStatsUI::BAR_WIDTH, ActiveStatsUI::BAR_HEIGHT});
  fill.SetColor(colour);
  return engine::Ref<engine::SpriteRenderer>(&fill);
}

ui::WorldLabel& Text(engine::GameObject& go, float size) {
  auto& label = go.AddComponent<ui::WorldLabel>();
  label.fontSize = size;
  label.SetSortingLayerName("Players");
  // Above the bars at 60 and the status icons at 65 and 66, so text is not covered by them.
  label.SetSortingOrder(70);
  return label;
}

}  // namespace

// Extends the tree from PlayerRenderTemplate in dependency order: the simulation and its
// references first, then the texts, label and bars, and last the components on the root that point
// to those. The pieces of display code are linked here, so a component must exist before another
// can be given a reference to it.
engine::GameObject& MatchTemplates::Player(engine::Transform* parent, const MapLayers& layers) {
  auto& root = PlayerRenderTemplate::Build(parent, layers.player);
  auto& simulation = Part(root, "Simulation");
  auto& simulatedRig = Part(root, "Simulation/Rig");
  auto& render = Part(root, "Render");
  auto& overhead = Part(root, "Render/Overhead");
  simulation.AddComponent<PlayerSimulation>();

  auto& references = root.AddComponent<PlayerReferences>();
  // The mask holds the obstacle layer alone; the default index of 8 gives 256.
  references.obstacleMask = 1 << layers.obstacle;
  references.simulationRootTransform = simulation.transform();
  references.simulationRigTransform = simulatedRig.transform();
  // These paths are looked up from the simulated rig, not from the root, so the references point
  // at the simulation's weapons and collider rather than at the drawn ones.
  references.weaponSimulationTransform = simulatedRig.transform().Find(PlayerRenderTemplate::kMainWeaponPath);
  references.offhandWeaponSimulationTransform =
      simulatedRig.transform().Find(PlayerRenderTemplate::kOffWeaponPath);
  references.simulationColliderTransform = simulatedRig.transform().Find(PlayerRenderTemplate::kColliderPath);
  auto* renderManager = render.GetComponent<PlayerRenderManager>();
  references.renderManager = engine::Ref<engine::Component>(renderManager);

  // Floating texts rise from above the head.
  auto& texts = engine::GameObject::Create("Texts", &overhead.transform());
  texts.transform().SetLocalPosition({0.0F, 1.9F, 0.0F});
  auto& entry = engine::GameObject::Create("Entry", &texts.transform());
  // The entry is only the pattern handed to InGameTextManager, so it stays switched off itself.
  entry.SetActive(false);
  auto& entryText = entry.AddComponent<InGameTextEntryNew>();
  entryText.text = Text(entry, 0.45F);
  auto& textManager = render.AddComponent<InGameTextManager>();
  textManager.entryTemplate = entryText;
  textManager.entryParent = texts;

  auto& label = Part(root, "Render/Overhead/Label");
  auto& playerUI = label.AddComponent<PlayerUI>();
  playerUI.playerNameText = Text(label, 0.25F);
  auto& ring = engine::GameObject::Create("Hitbox", &overhead.transform());
  // Orders -10 here and -9 for the experience arc put both rings beneath the other pictures made
  // here in the Players layer, with the arc over the hitbox.
  playerUI.hitboxImage = Picture(ring, "hitbox_ring", "Players", -10, 1.6F);
  references.playerUI = engine::Ref<engine::Component>(&playerUI);

  auto& bars = Part(root, "Render/Overhead/Bars");
  // The bars are built at their full BAR_WIDTH and BAR_HEIGHT and shrunk together by this parent,
  // so they appear at a fifth of those sizes.
  bars.transform().SetLocalScale({0.2F, 0.2F, 1.0F});
  auto& statsUI = render.AddComponent<ActiveStatsUI>();
  statsUI.igTextManager = engine::Ref<engine::Component>(&textManager);
  statsUI.hpFillRenderer = Bar(Part(bars, "HP"), ActiveStatsUI::GREEN);
  statsUI.staminaFillRenderer = Bar(Part(bars, "Stamina"), ActiveStatsUI::CYAN);
  // The experience arc rings the player; it shows for the local player only.
  auto& xp = engine::GameObject::Create("XP", &overhead.transform());
  auto& arc = Picture(xp, "hitbox_ring", "Players", -9, 1.8F);
  arc.material().SetShader(engine::Material::Shader::RadialFill);
  arc.SetColor(ActiveStatsUI::MAGENTA);
  // Only the renderer is switched off, not the object, so the arc stays hidden until its renderer
  // is enabled.
  arc.SetEnabled(false);
  statsUI.xpFillRenderer = engine::Ref<engine::SpriteRenderer>(&arc);
  // PlayerUI and ActiveStatsUI share this one renderer, so a change made through either shows in
  // both.
  playerUI.xpBarRenderer = statsUI.xpFillRenderer;

  auto* visualEffects = render.GetComponent<PlayerStatusEffects>();
  // Adds a StatusEffectUI to each slot the render template has made, so the loop must run over the
  // same kStatusIconSlots. The slots are appended in index order.
  for (int i = 0; i < PlayerRenderTemplate::kStatusIconSlots; ++i) {
    auto& slot = Part(root, ("Render/Overhead/StatusIcons/Slot" + std::to_string(i)).c_str());
    auto& icon = slot.AddComponent<StatusEffectUI>();
    icon.backgroundImage = Picture(slot, "white", "Players", 65, 0.35F);
    auto& fill = engine::GameObject::Create("Fill", &slot.transform());
    // The fill is a child of the slot and takes on its scale. With a white sprite one unit wide
    // the slot's scale is 0.35, so a fill of size 1 also ends up 0.35 across.
    icon.fillImage = Picture(fill, "status_fill_1", "Players", 66, 1.0F);
    // File names count from 1 and the array from 0, so index 0 holds status_fill_1.
    for (std::size_t s = 0; s < icon.fillSprites.size(); ++s)
      icon.fillSprites[s] = engine::Sprite::Load("status_fill_" + std::to_string(s + 1));
    visualEffects->allStatusEffectSlots.emplace_back(&icon);
  }

  auto& stats = root.AddComponent<PlayerActiveStats>();
  stats.ui = statsUI;
  auto& inventory = root.AddComponent<PlayerActiveInventory>();
  inventory.playerReferences = references;
  inventory.playerActiveStats = stats;
  auto& effects = root.AddComponent<StatusEffectManager>();
  effects.visualEffects = engine::Ref<engine::Component>(visualEffects);
  effects.igTextManager = engine::Ref<engine::Component>(&textManager);
  effects.playerRenderManager = engine::Ref<engine::Component>(renderManager);
  auto& events = root.AddComponent<PlayerEntityEventReceiver>();
  events.statusEffects = effects;
  events.bipedPlayer = references;
  auto& temporaryObjects = root.AddComponent<TemporaryObjectManager>();
  references.temporaryObjectManager = engine::Ref<engine::Component>(&temporaryObjects);

  // Both controllers sit on the simulation object, and PlayerActiveInstructions on the root holds
  // a reference to each.
  auto& client = simulation.AddComponent<PlayerControllerClient>();
  auto& proxy = simulation.AddComponent<PlayerControllerProxy>();
  auto& instructions = root.AddComponent<PlayerActiveInstructions>();
  instructions.clientController = client;
  instructions.proxyController = proxy;
  return root;
}

// The picture is scaled on a child, so the trigger on the root keeps its radius of 0.29 unscaled.
// That is a little less than half the drawn width of 0.7.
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
  // The qualified name is needed, because inside this method plain Corpse means the method itself.
  auto& corpse = go.AddComponent<Vellgard::Corpse>();
  corpse.bloodNew = blood.transform();
  // The orders stack the corpse: blood pool at 20, off-hand weapon at 21, main weapon at 22.
  corpse.mainWeapon = &Picture(main, "", "Decoration", 22, 1.0F);
  corpse.offHandWeapon = &Picture(off, "", "Decoration", 21, 1.0F);
  return go;
}

engine::GameObject& MatchTemplates::Blood(engine::Transform* parent) {
  auto& go = Template("Blood", parent);
  // Order 15 keeps loose blood below the corpse's pool at 20 and above collectables at 10. The
  // picture sits on the root, so the root's scale is already the sprite's scale, and setting
  // another one resizes the blood.
  Picture(go, "blood_pool", "Decoration", 15, 0.6F);
  return go;
}

engine::GameObject& MatchTemplates::Projectile(engine::Transform* parent) {
  auto& go = Template("Projectile", parent);
  Picture(go, "projectile_arrow", "Players", 50, 0.6F);
  return go;
}

// Builds head, tongue, body and poison under one root. The count must stay at 12 or below for the
// tail to keep a positive size, as segment 12 is 0.2 across; with 0 there is only a head and
// tongue.
engine::GameObject& MatchTemplates::Serpent(engine::Transform* parent, int segments) {
  auto& go = Template("Jormungandr", parent);
  auto& simulation = engine::GameObject::Create("SimulationRoot", &go.transform());
  auto& render = engine::GameObject::Create("Render", &simulation.transform());
  // The body coils behind the head, thinning toward the tail.
  for (int i = segments; i >= 1; --i) {
    auto& segment = engine::GameObject::Create("Body" + std::to_string(i), &render.transform());
    // With five segments, Body1 is 2.95 across at x -2.2 with order 9, and Body5 is 1.95 across at
    // x -11 with order 5. Segments nearer the head therefore cover those behind them, and the sine
    // makes the body wave.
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
  // A child of the root rather than of SimulationRoot, so moving the simulation does not carry the
  // poison along.
  auto& poison = engine::GameObject::Create("Poison", &go.transform());
  Picture(poison, "serpent_poison", "Hazards", 5, 14.0F);
  // In front of the head, where the tongue spits.
  poison.transform().SetLocalPosition({10.0F, 0.0F, 0.0F});
  poison.SetActive(false);

  auto& references = go.AddComponent<JormungandrReferences>();
  references.simulationRootTransform = simulation.transform();
  references.renderGO = render;
  // Puts the tongue out when shown and reports it, which lets the poison out.
  go.AddComponent<engine::Animator>().SetController(
      AnimationController::ContentClips()->Controller(JormungandrControllerProxy::kAnimatorController));
  auto& proxy = go.AddComponent<JormungandrControllerProxy>();
  proxy.playerReferences = references;
  proxy.poisonObject = poison;
  return go;
}

// Holds only the controlling component and no picture, because the visible ship belongs to the map
// scene, where BuildShip makes it.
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
