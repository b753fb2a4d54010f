/*
 * Builds small scenes to test level start, the shrinking island, the corpse water test and the
 * loading of map settings. A level collects its spawn points and scatters decoration in its first
 * frame, so its references are set before the world steps. The flood is advanced by hand with a
 * fixed step, which makes its size after a number of frames predictable. The map tests read the
 * real content folder and then a small file with a misspelt field.
 */
#include "game/maps/map_level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/circle_collider_2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/physics_2d.h"
#include "engine/sprite_renderer.h"
#include "game/effects/corpse_manager.h"
#include "game/game_settings/content_reader.h"
#include "game/maps/jormungandr_island.h"
#include "game/maps/map_registry.h"
#include "game/maps/random_visual_objects.h"
#include "support/log_lines.h"

namespace Vellgard::world_test {
namespace {

TEST(MapLevel, StartFillsSpawnPointsAndScattersDecorationWithoutARootNothingStarts) {
  engine::Engine world;
  vellgard_test::LogLines log;
  auto& levelGo = engine::GameObject::Create("MapLevel");
  auto& spawns = engine::GameObject::Create("Spawns");
  for (int i = 0; i < 3; ++i)
    engine::GameObject::Create("S", &spawns.transform())
        .transform()
        .SetLocalPosition({5.0F * static_cast<float>(i), 0, 0});
  auto& decoration = engine::GameObject::Create("Decoration");
  auto& scatter = decoration.AddComponent<RandomVisualObjects>();
  auto& templ = engine::GameObject::Create("Sprite", &decoration.transform());
  templ.AddComponent<engine::SpriteRenderer>();
  // The template is hidden, so the copies have to be switched on by the scattering; the loop below
  // checks that they are.
  templ.SetActive(false);
  scatter.visualObjectTemplate = templ;
  // Two kinds with counts 4 and 2 make six copies. With the template itself still a child, the
  // decoration ends with seven.
  scatter.objects = {{nullptr, 4}, {nullptr, 2}};
  auto& level = levelGo.AddComponent<MapLevel>();
  // Both references are set before the step, because the level does its start work in that frame.
  level.playerSpawnPointRootT = spawns.transform();
  level.randomVisualObjects = scatter;
  world.Step(1.0 / 30);
  EXPECT_EQ(level.PlayerSpawnPoints.size(), 3u);
  EXPECT_EQ(decoration.transform().childCount(), 1u + 6u);
  // Starts at 1 because child 0 is the template, which stays inactive and would fail the first
  // check.
  for (std::size_t i = 1; i < decoration.transform().childCount(); ++i) {
    const engine::Transform& t = decoration.transform().GetChild(i);
    EXPECT_TRUE(t.gameObject().activeSelf());
    EXPECT_GE(t.localScale().x, 0.5F);
    EXPECT_EQ(t.localScale().z, 0.0F);
    EXPECT_LE(std::fabs(t.localPosition().y), 10.0F);
  }
  EXPECT_NE(level.TimeStarted.GetTicks(), 0);

  // A level without a spawn root logs the problem and stops there: its start time stays at zero
  // ticks, unlike that of the level above.
  auto& bare = engine::GameObject::Create("Bare").AddComponent<MapLevel>();
  world.Step(1.0 / 30);
  EXPECT_TRUE(log.Has("No player spawn points set!"));
  EXPECT_EQ(bare.TimeStarted.GetTicks(), 0);
}

// An island of radius 10 on layer 9 under a scaled outer ground, and a corpse manager that
// counts that layer as land.
class FloodTest : public ::testing::Test {
 protected:
  FloodTest() {
    auto& outer = engine::GameObject::Create("Outer");
    auto& ground = engine::GameObject::Create("Ground", &outer.transform());
    // The layer has to agree with landMask below, where bit 9 is set. On another layer the ground
    // would count as water everywhere.
    ground.SetLayer(9);
    ground.AddComponent<engine::CircleCollider2D>().SetRadius(10);
    island = &outer.AddComponent<JormungandrIsland>();
    island->islandOuterTransform = outer.transform();
    auto& corpsesGo = engine::GameObject::Create("Corpses");
    corpses = &corpsesGo.AddComponent<CorpseManager>();
    corpses->landMask = 1 << 9;
    auto& templ = engine::GameObject::Create("Corpse", &corpsesGo.transform());
    // The blood child has the same scale as the one in Corpse(), so the template and the tested
    // corpses agree in size.
    engine::GameObject::Create("Blood", &templ.transform()).transform().SetLocalScale({0.5F, 0.5F, 0.5F});
    templ.SetActive(false);
    corpses->corpseTemplate = templ;
  }

  // Makes a corpse at the given x with a Blood child of its own. The tests give it to the water
  // check directly, without the manager having spawned it.
  engine::GameObject& Corpse(float x) {
    auto& go = engine::GameObject::Create("Dead", &corpses->transform());
    engine::GameObject::Create("Blood", &go.transform()).transform().SetLocalScale({0.5F, 0.5F, 0.5F});
    go.transform().SetPosition({x, 0, 0});
    return go;
  }

  engine::Engine world;
  JormungandrIsland* island = nullptr;
  CorpseManager* corpses = nullptr;
  vellgard_test::LogLines log;
};

TEST_F(FloodTest, FloodShrinksLinearlyOverFourSecondsEndsOnTargetAndCallsOnce) {
  int called = 0;
  island->InundateIsland(3, [&] { ++called; });
  // Sixty steps are two of the four seconds. The size goes from 1 to 0.7, so half of the 0.3 is
  // gone and 0.85 is left.
  for (int frame = 1; frame <= 60; ++frame) island->StepFlood(1.0F / 30);
  EXPECT_NEAR(island->CurrentSize(), 0.85F, 1e-4) << "half way after two seconds";
  EXPECT_TRUE(island->IsInundating());
  // One step more than the 120 that make four seconds, since the sum of rounded thirtieths can end
  // just below 4.
  for (int frame = 61; frame <= 121 && island->IsInundating(); ++frame) island->StepFlood(1.0F / 30);
  EXPECT_FALSE(island->IsInundating());
  // Compared exactly: the last step has to set the target itself, not a value close to it.
  EXPECT_EQ(island->CurrentSize(), 0.7F);
  EXPECT_EQ(island->islandOuterTransform->localScale(), (engine::Vector3{0.7F, 0.7F, 0.7F}));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(log.Has("Flood completed in 4"));

  // A target at or above the present size ends in the first frame; round 0 restores size 1.
  const struct {
    int round;
    float size;
  } instant[] = {{3, 0.7F}, {1, 0.9F}, {0, 1.0F}};
  // The cases build on each other. The island is at 0.7 when round 3 asks for the same size, then
  // jumps to 0.9 and from there to 1, because only shrinking takes time.
  for (const auto& c : instant) {
    called = 0;
    island->InundateIsland(c.round, [&] { ++called; });
    island->StepFlood(1.0F / 30);
    EXPECT_FALSE(island->IsInundating()) << c.round;
    EXPECT_EQ(island->CurrentSize(), c.size) << c.round;
    EXPECT_EQ(called, 1) << c.round;
  }
}

TEST_F(FloodTest, WaterTestReadsTheCorpsesOwnPositionAndBloodRadius) {
  const struct {
    float x;
    bool dry;
  } cases[] = {{2, true}, {8, true}, {9.8F, true}, {11, false}};
  // The shore is at 10. At 9.8 the middle of the corpse is still on land, while at 11 even a reach
  // of 0.5 ends at 10.5, outside the ground.
  for (const auto& c : cases) {
    auto& corpse = Corpse(c.x);
    // Hands the position just set to the physics world, which the water check queries without a
    // frame having passed.
    engine::Physics2D::SyncTransforms();
    EXPECT_EQ(corpses->CheckIfInWater(corpse), !c.dry) << c.x;
    // Removed at once, so that no corpse from an earlier case is left in the scene for the next
    // one.
    engine::DestroyImmediate(corpse);
  }
}

}  // namespace
}  // namespace Vellgard::world_test

namespace Vellgard::world_test {
namespace {

// Loads the shipped maps and checks which hazards they carry: Valhalla has none, Jormungandr has
// the serpent and Naglfar the ship, and drowning is on for those last two. The second half shows
// that an unknown field is an error and is not ignored.
TEST(MapRegistry, TheThreeMapsLoadAndAFieldNobodyReadsStopsTheLoadNamingIt) {
  auto maps = MapRegistry::Load(std::string(VELLGARD_SOURCE_DIR) + "/content");
  const struct {
    const char* name;
    SCENE_IDS id;
    bool drowns, serpent, ship;
  } expected[] = {{"Valhalla", SCENE_IDS::Valhalla, false, false, false},
                  {"Jormungandr", SCENE_IDS::Jormungandr, true, true, false},
                  {"Naglfar", SCENE_IDS::Naglfar, true, false, true}};
  for (const auto& e : expected) {
    const MapSettings* map = maps->Find(e.name);
    ASSERT_NE(map, nullptr) << e.name;
    EXPECT_EQ(map->sceneID, e.id);
    EXPECT_EQ(map->drowningEnabled, e.drowns);
    EXPECT_EQ(map->serpent.has_value(), e.serpent);
    EXPECT_EQ(map->ship.has_value(), e.ship);
    EXPECT_FALSE(map->spawnPoints.empty());
  }

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vellgard-maps-typo";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load opens it. The unknown field is "flods", inside the island object.
  std::ofstream(folder / "maps.json")
      << R"({"layers": {"obstacle": 8, "island": 9, "collectable": 10, "player": 11}, "maps": [)"
      << R"({"name": "Valhalla", "sceneID": "Valhalla", "sea": {"sprite": "map_sea"},)"
      << R"( "island": {"sprite": "map_ground_valhalla", "radius": 30, "flods": true}, "spawnPoints": [[0, 0]]}]})";
  try {
    MapRegistry::Load(folder);
    ADD_FAILURE() << "a misspelt field loaded";
  } catch (const ContentException& e) {
    // The message has to name the map as well as the field, so that the mistake can be found in a
    // file with many maps.
    EXPECT_NE(e.Message().find("map Valhalla"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("flods"), std::string::npos) << e.Message();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Vellgard::world_test
