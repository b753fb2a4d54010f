/*
 * Builds whole map scenes and saves a picture of each as a PNG. The fixture adds an offscreen
 * renderer, the map content and a player template to the shared world fixture. A test builds a
 * map, places equipped players and collectables, hands the camera its hero and ends with Shoot,
 * which steps the engine, draws and saves. The pictures are meant to be looked at: the assertions
 * cover that the map exists and that the file is written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/sdl_world_renderer.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/lighting_2d.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "engine/sorting_layer.h"
#include "engine/sprite.h"
#include "game/effects/client_camera.h"
#include "game/maps/jormungandr_references.h"
#include "game/maps/map_scenes.h"
#include "game/maps/match_templates.h"
#include "game/maps/naglfar_ship.h"
#include "game/network/game_server/collectable_list_packet.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_render_template.h"
#include "world_fixture.h"

namespace Vellgard::world_test {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

// Each map as the match shows it, drawn by the software renderer of SDL's dummy driver.
class MapScreenshot : public WorldTest {
 protected:
  MapScreenshot() {
    // Set before the renderer exists, because SDL reads the variable when its video part starts;
    // the 1 overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string art = std::string(VELLGARD_SOURCE_DIR) + "/content/art";
    engine::Sprite::SetArtFolder(art);
    renderer = engine::sdl::SdlRenderer::Offscreen(kWidth, kHeight, art);
    engine::Screen::SetSize(kWidth, kHeight);
    maps = MapRegistry::Load(std::string(VELLGARD_SOURCE_DIR) + "/content");
    // The layer names come from the loaded maps, so this has to follow Load.
    engine::SortingLayer::SetNames(maps->layers.sortingLayers);
  }
  ~MapScreenshot() override {
    engine::SortingLayer::SetNames({});
    engine::Lighting2D::SetDarkness(0);
    engine::Sprite::SetArtFolder("content/art");
  }

  // Returns void because gtest's fatal assertion returns from the function it stands in. The check
  // comes before Build, which needs the map dereferenced. The closing step gives the new scene a
  // frame before players are added.
  void BuildMap(const std::string& name) {
    const MapSettings* map = maps->Find(name);
    ASSERT_NE(map, nullptr);
    MapScenes::Build(*map, maps->layers);
    world.Step(1.0 / 30);
  }

  // A player from the template with the given equipment, at a place.
  engine::GameObject& Player(engine::Vector3 at, std::initializer_list<std::pair<ITEM_TYPE, int>> items) {
    auto& player = engine::Instantiate(*playerTemplate);
    player.SetActive(true);
    world.Step(1.0 / 30);
    auto* look = player.GetComponentInChildren<PlayerRenderManager>();
    for (const auto& [slot, id] : items) look->OnEquipChange(slot, id);
    player.transform().SetPosition(at);
    return player;
  }

  // Fills a sector with 14 collectables in a repeatable scatter. Multiplying by 7 modulo 17 gives
  // 14 different columns, from 8 left of the centre at 20 * sx to 8 right of it; the rows lie at
  // -7, -2 and 3 from the centre. Item 3 of sector (0, 0) lands at 21 % 17 - 8 = -4 and 15 % 15 -
  // 7 = -7. The kinds run through 0 to 4.
  void Collectables(int sx, int sy) {
    CollectableListPacket list;
    list.Sector_X = sx;
    list.Sector_Y = sy;
    for (int i = 0; i < 14; ++i) {
      CollectablePacket c;
      c.X = static_cast<float>(20 * sx) - 8.0F + static_cast<float>((i * 7) % 17);
      c.Y = static_cast<float>(20 * sy) - 7.0F + static_cast<float>((i * 5) % 15);
      c.Value = i % 5;
      list.Items.push_back(c);
    }
    SectorRegistry::LoadSector(list);
  }

  void Shoot(const std::string& file) {
    // The render rigs blend toward the poses the players were given over a few frames.
    for (int frame = 0; frame < 3; ++frame) world.Step(1.0 / 30);
    engine::sdl::SdlWorldRenderer(*renderer).Render();
    const char* dir = std::getenv("VELLGARD_SCREENS_DIR");
    const auto folder = dir != nullptr ? std::filesystem::path(dir)
                                       : std::filesystem::temp_directory_path() / "vellgard-screens";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->SavePng((folder / file).string()));
  }

  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
  std::shared_ptr<const MapRegistry::Maps> maps;
  // Built by the member initializer, which runs after the base fixture has made the engine and
  // loaded the items, but before this constructor's body.
  engine::GameObject* playerTemplate = &PlayerRenderTemplate::Build(nullptr, 11);
};

TEST_F(MapScreenshot, Valhalla) {
  BuildMap("Valhalla");
  auto& hero = Player({1, 1, 0}, {{ITEM_TYPE::TORSO, 2},
                                  {ITEM_TYPE::HAIR, 3},
                                  {ITEM_TYPE::BEARD, 2},
                                  {ITEM_TYPE::HELMET, 3},
                                  {ITEM_TYPE::MAIN_WEAPON, 40},
                                  {ITEM_TYPE::OFF_HAND_WEAPON, 11}});
  Player(
      {-3.5F, 2.5F, 0},
      {{ITEM_TYPE::TORSO, 6}, {ITEM_TYPE::HAIR, 9}, {ITEM_TYPE::SHOULDERS, 13}, {ITEM_TYPE::MAIN_WEAPON, 5}});
  Collectables(0, 0);
  ClientCamera::Instance()->OnClientControlGained(hero);
  Shoot("map_valhalla.png");
}

TEST_F(MapScreenshot, JormungandrSerpentAttacking) {
  BuildMap("Jormungandr");
  auto& hero = Player({2, 4, 0}, {{ITEM_TYPE::TORSO, 1}, {ITEM_TYPE::HAIR, 5}, {ITEM_TYPE::MAIN_WEAPON, 3}});
  Player({-4, 6, 0}, {{ITEM_TYPE::TORSO, 4}, {ITEM_TYPE::HAIR, 10}, {ITEM_TYPE::MAIN_WEAPON, 11}});
  Collectables(0, 0);
  Collectables(0, 1);
  auto& serpent = engine::Instantiate(MatchTemplates::Serpent(nullptr, 6));
  serpent.SetActive(true);
  // Read from the map's own settings, so the serpent stands and turns as the content says.
  const MapSettings::Serpent& place = *maps->Find("Jormungandr")->serpent;
  serpent.transform().SetPosition({place.position.x, place.position.y, 0});
  serpent.transform().SetLocalEulerAngles({0, 0, place.rotation});
  serpent.GetComponent<JormungandrReferences>()->RenderGO()->SetActive(true);
  serpent.transform().Find("Poison")->gameObject().SetActive(true);
  auto camera = ClientCamera::Instance();
  camera->OnClientControlGained(hero);
  camera->EnableZoomOut(true, {0, 0, 0}, 25 - 2 * 3);
  Shoot("map_jormungandr_serpent.png");
}

TEST_F(MapScreenshot, NaglfarShipApproaching) {
  BuildMap("Naglfar");
  auto& hero = Player(
      {1, 8, 0},
      {{ITEM_TYPE::TORSO, 5}, {ITEM_TYPE::HAIR, 1}, {ITEM_TYPE::HELMET, 4}, {ITEM_TYPE::MAIN_WEAPON, 9}});
  Player({-3, 11, 0}, {{ITEM_TYPE::TORSO, 2}, {ITEM_TYPE::HAIR, 8}, {ITEM_TYPE::MAIN_WEAPON, 40}});
  Collectables(0, 0);
  Collectables(0, 1);
  auto camera = ClientCamera::Instance();
  camera->OnClientControlGained(hero);
  camera->EnableZoomOut(true, {0, 14, 0}, 20);
  auto ship = NaglfarShip::Instance();
  ship->ChangeShipState(SHIP_STATE::Approaching);
  // Eighty calls of 0.1 add up to 8 of sailing after the state change, so the ship is caught under
  // way, not at its start.
  for (int i = 0; i < 80; ++i) ship->Sail(0.1F);
  Shoot("map_naglfar_ship.png");
}

}  // namespace
}  // namespace Vellgard::world_test
