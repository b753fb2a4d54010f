/*
 * Turns a MapSettings into the objects of one scene and registers a builder for each map under its
 * name. Register installs the match services and templates, then gives SceneManager a callback
 * that looks the settings up and calls Build. Build runs the helpers in a fixed order; the island
 * and level steps share the MapLevel object, which carries the masks, spawn points and, on a
 * flooding map, the flood. Sizes in the settings are world units, which Picture turns into a
 * scale, so a collider on the same object needs its radius divided by that scale.
 */
#include "game/maps/map_scenes.h"

#include <string>

#include "engine/audio_listener.h"
#include "engine/camera.h"
#include "engine/circle_collider_2d.h"
#include "engine/game_object.h"
#include "engine/light_2d.h"
#include "engine/lighting_2d.h"
#include "engine/material.h"
#include "engine/post_process_volume.h"
#include "engine/scene_manager.h"
#include "engine/sorting_layer.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/effects/client_camera.h"
#include "game/effects/corpse_manager.h"
#include "game/maps/client_match_world.h"
#include "game/maps/client_sector_registry.h"
#include "game/maps/collectable_visualizer.h"
#include "game/maps/fibonacci.h"
#include "game/maps/fog_setter.h"
#include "game/maps/jormungandr_island.h"
#include "game/maps/layer_mask_registry.h"
#include "game/maps/light_activator.h"
#include "game/maps/map_level.h"
#include "game/maps/match_prefabs.h"
#include "game/maps/match_templates.h"
#include "game/maps/naglfar_ship.h"
#include "game/maps/random_visual_objects.h"
#include "game/maps/route.h"
#include "game/maps/sea_under_island.h"
#include "game/ui/match/match_panels.h"

namespace Vellgard {
namespace {

// Turns a layer index into a one-bit mask, for example 8 into 256. The index must lie between 0
// and 30 to give a positive int.
int Bit(int layer) { return 1 << layer; }

// Scales the object so that its sprite comes out picture.size world units across: a sprite 4 units
// wide with size 10 gets scale 2.5. The width sets both axes, so the proportions hold. This
// overwrites the local scale, so whatever reads the scale must come after the call.
engine::SpriteRenderer& Picture(engine::GameObject& go, const MapSettings::Picture& picture,
                                const char* layer, int order) {
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprite::Load(picture.sprite));
  renderer.SetSortingLayerName(layer);
  renderer.SetSortingOrder(order);
  renderer.SetColor(picture.color);
  // A sprite with no width counts as one unit wide, which avoids a division by zero.
  const float across = renderer.sprite()->size().x > 0 ? renderer.sprite()->size().x : 1.0F;
  go.transform().SetLocalScale({picture.size / across, picture.size / across, 1.0F});
  return renderer;
}

void BuildCamera(const MapSettings& map) {
  auto& go = engine::GameObject::Create("Main Camera");
  auto& camera = go.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(map.cameraSize);
  camera.SetBackgroundColor(map.background);
  auto& volume = go.AddComponent<engine::PostProcessVolume>();
  auto& content = engine::GameObject::Create("Listener", &go.transform());
  content.AddComponent<engine::AudioListener>();
  auto& client = go.AddComponent<ClientCamera>();
  client.MainCamera = camera;
  client.volume = volume;
  client.content = content;
}

void BuildIsland(const MapSettings& map, const MapLayers& layers, engine::GameObject& level) {
  auto& sea = engine::GameObject::Create("Sea");
  Picture(sea, map.sea, "Sea", 0);

  auto& island = engine::GameObject::Create("Island");
  island.SetLayer(layers.island);
  Picture(island, map.island, "Ground", 0);
  auto& land = island.AddComponent<engine::CircleCollider2D>();
  // In the island's own units, so the ground and its collider shrink together.
  land.SetRadius(map.islandRadius / island.transform().localScale().x);
  auto& under = sea.AddComponent<SeaUnderIsland>();
  under.sea = engine::Ref<engine::SpriteRenderer>(sea.GetComponent<engine::SpriteRenderer>());
  under.island = engine::Ref<engine::CircleCollider2D>(&land);
  if (map.islandFloods) {
    // The flood scales the outer ground from 1 down; its picture size lives one level below.
    auto& outer = engine::GameObject::Create("IslandOuter");
    outer.SetLayer(layers.island);
    // Comes after the land radius is worked out, because that step reads the island's own picture
    // scale.
    island.transform().SetParent(&outer.transform(), false);
    level.AddComponent<JormungandrIsland>().islandOuterTransform = outer.transform();
  }

  auto& obstacles = engine::GameObject::Create("Obstacles");
  int n = 0;
  for (const auto& o : map.obstacles) {
    auto& go = engine::GameObject::Create("Obstacle" + std::to_string(n), &obstacles.transform());
    go.SetLayer(layers.obstacle);
    // n is raised here, after the name above has used it, so Obstacle0 gets order 10, Obstacle1
    // gets 11, and no two obstacles share an order.
    Picture(go, {o.sprite, o.size, engine::Color::White()}, "Default", 10 + n++);
    go.transform().SetLocalPosition({o.position.x, o.position.y, 0.0F});
    // The object's scale also stretches its collider, so the radius is divided by it. With size 4
    // and a sprite 2 units wide the scale is 2, and a radius of 1 is stored as 0.5.
    go.AddComponent<engine::CircleCollider2D>().SetRadius(o.radius / go.transform().localScale().x);
  }
}

void BuildLevel(const MapSettings& map, const MapLayers& layers, engine::GameObject& level) {
  auto& masks = level.AddComponent<LayerMaskRegistry>();
  // This mask holds the obstacle layer, not the collectable layer; MapLevel receives the same
  // value below.
  masks.collectibleMask = Bit(layers.obstacle);
  masks.islandMask = Bit(layers.island);
  level.AddComponent<Fibonacci>();

  auto& spawns = engine::GameObject::Create("PlayerSpawnPoints", &level.transform());
  int n = 0;
  for (const auto& p : map.spawnPoints) {
    engine::GameObject::Create("Spawn" + std::to_string(n++), &spawns.transform())
        .transform()
        .SetLocalPosition({p.x, p.y, 0.0F});
  }

  auto& decoration = engine::GameObject::Create("Decoration");
  auto& scatter = decoration.AddComponent<RandomVisualObjects>();
  auto& decorationTemplate = engine::GameObject::Create("DecorationSprite", &decoration.transform());
  // The scatterer scales the template's root; the picture itself is drawn larger than its pixels.
  auto& picture = engine::GameObject::Create("Picture", &decorationTemplate.transform());
  picture.transform().SetLocalScale({2.5F, 2.5F, 1.0F});
  auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
  sprite.SetSortingLayerName("Decoration");
  decorationTemplate.SetActive(false);
  scatter.visualObjectTemplate = decorationTemplate;
  for (const auto& d : map.decoration) scatter.objects.push_back({engine::Sprite::Load(d.sprite), d.count});
  // The same map looks the same on every load.
  scatter.Seed(static_cast<std::uint32_t>(map.sceneID));

  auto& mapLevel = level.AddComponent<MapLevel>();
  mapLevel.sceneID = map.sceneID;
  mapLevel.mapSize = map.mapSize;
  mapLevel.drowningEnabled = map.drowningEnabled;
  mapLevel.burningEnabled = map.burningEnabled;
  mapLevel.collectibleCollisionMask = masks.collectibleMask;
  mapLevel.playerSpawnPointRootT = spawns.transform();
  mapLevel.randomVisualObjects = scatter;

  auto& collectables = engine::GameObject::Create("Collectables");
  auto& visualizer = collectables.AddComponent<CollectableVisualizer>();
  visualizer.collectableTemplate = MatchTemplates::Collectable(&collectables.transform(), layers);

  auto& corpses = engine::GameObject::Create("Corpses");
  auto& corpseManager = corpses.AddComponent<CorpseManager>();
  corpseManager.corpseTemplate = MatchTemplates::Corpse(&corpses.transform());
  corpseManager.landMask = masks.islandMask;
}

void BuildAtmosphere(const MapSettings& map) {
  // Set for every map, even when the darkness is 0, because the setting is static and could
  // otherwise keep the value of the map built before.
  engine::Lighting2D::SetDarkness(map.darkness);
  if (map.fog) {
    auto& fog = engine::GameObject::Create("Fog");
    auto& renderer = Picture(fog, map.fog->picture, "Fog", 0);
    auto material = std::make_shared<engine::Material>(engine::Material::Shader::Fog);
    // The renderer and FogSetter hold the same material object, so what is written to it through
    // the setter shows in the drawn fog.
    renderer.SetSharedMaterial(material);
    auto& setter = fog.AddComponent<FogSetter>();
    setter.density = map.fog->density;
    setter.horizontalSpeed = map.fog->horizontalSpeed;
    setter.verticalSpeed = map.fog->verticalSpeed;
    setter.material = material;
  }
  // Returns early, so a step that every map needs must go above this line. A map without lights
  // gets neither a Lights object nor a LightActivator.
  if (map.lights.empty()) return;
  auto& lights = engine::GameObject::Create("Lights");
  auto& content = engine::GameObject::Create("LightContent", &lights.transform());
  content.SetActive(false);
  for (const auto& l : map.lights) {
    auto& go = engine::GameObject::Create("Light", &content.transform());
    go.transform().SetLocalPosition({l.position.x, l.position.y, 0.0F});
    auto& light = go.AddComponent<engine::Light2D>();
    light.color = l.color;
    light.radius = l.radius;
    light.intensity = l.intensity;
  }
  lights.AddComponent<LightActivator>().content = content;
}

void BuildShip(const MapSettings::Ship& ship) {
  auto& go = engine::GameObject::Create("NaglfarShip");
  auto& visual = engine::GameObject::Create("Ship", &go.transform());
  // Both sides row with the same angles; the port side is the starboard side mirrored.
  auto& starboard = engine::GameObject::Create("Starboard", &visual.transform());
  auto& port = engine::GameObject::Create("Port", &visual.transform());
  port.transform().SetLocalScale({1.0F, -1.0F, 1.0F});
  std::vector<engine::Ref<engine::Transform>> oars;
  for (int i = 0; i < ship.oars; ++i) {
    auto& side = i % 2 == 0 ? starboard : port;
    auto& oar = engine::GameObject::Create("Oar" + std::to_string(i), &side.transform());
    Picture(oar, {"ship_oar", 3.2F, engine::Color::White()}, "Hazards", 1);
    // Oars come in pairs: i / 2 is a whole-number division that picks the place along the hull,
    // while i % 2 picked the side. Six oars stand at x -2.6, -0.4 and 1.8, and the port ones land
    // at y -2.6 through their mirrored parent.
    oar.transform().SetLocalPosition({-2.6F + 2.2F * static_cast<float>(i / 2), 2.6F, 0.0F});
    // Strokes start spread over the swing.
    oar.transform().SetLocalEulerAngles({0.0F, 0.0F, 80.0F + 13.0F * static_cast<float>(i % 3)});
    oars.emplace_back(oar.transform());
  }
  auto& hull = engine::GameObject::Create("Hull", &visual.transform());
  Picture(hull, {"ship_hull", 11.0F, engine::Color::White()}, "Hazards", 5);
  auto& sail = engine::GameObject::Create("Sail", &visual.transform());
  Picture(sail, {"ship_sail", 6.0F, engine::Color::White()}, "Hazards", 6);

  auto& component = go.AddComponent<NaglfarShip>();
  component.shipGO = visual;
  component.oarsT = oars;
  for (std::size_t r = 0; r < ship.routes.size(); ++r) {
    // Routes are created without a parent rather than under the ship, so their points stay put
    // when the ship moves.
    auto& routeGo = engine::GameObject::Create("Route" + std::to_string(r));
    auto& route = routeGo.AddComponent<Route>();
    for (std::size_t k = 0; k < 4; ++k) {
      auto& point = engine::GameObject::Create("P" + std::to_string(k), &routeGo.transform());
      point.transform().SetLocalPosition({ship.routes[r][k].x, ship.routes[r][k].y, 0.0F});
      route.controlPoints[k] = point.transform();
    }
    component.routes.emplace_back(route);
  }
}

}  // namespace

// Loading comes first, so content that fails to load throws before any service is replaced or any
// scene registered.
void MapScenes::Register(const std::filesystem::path& contentFolder) {
  Register(MapRegistry::Load(contentFolder));
}

// The pointer must not be null. Services and templates are installed before the scenes are
// registered, so they are in place by the time a builder runs.
void MapScenes::Register(std::shared_ptr<const MapRegistry::Maps> maps) {
  MatchWorld::Set(std::make_shared<ClientMatchWorld>());
  SectorRegistryService::Set(std::make_shared<ClientSectorRegistry>());
  MatchPrefabs::Install(*maps);
  // An empty list leaves the current sorting layer names as they are.
  if (!maps->layers.sortingLayers.empty()) engine::SortingLayer::SetNames(maps->layers.sortingLayers);
  for (const MapSettings& map : maps->maps) {
    // The callback shares ownership of the map table, so the settings outlive this call and stay
    // readable on every later load. It looks the name up when it runs, and a name without an entry
    // builds nothing.
    engine::SceneManager::Register(map.name, [maps, name = map.name] {
      if (const MapSettings* settings = maps->Find(name)) Build(*settings, maps->layers);
    });
  }
}

// The level object is made before BuildIsland because a flooding island adds a component to it;
// BuildLevel then adds the rest to the same object. The ship is built only for maps that have one.
void MapScenes::Build(const MapSettings& map, const MapLayers& layers) {
  BuildCamera(map);
  auto& level = engine::GameObject::Create("MapLevel");
  BuildIsland(map, layers, level);
  BuildLevel(map, layers, level);
  BuildAtmosphere(map);
  if (map.ship) BuildShip(*map.ship);
  MatchPanels::Build();
}

}  // namespace Vellgard
