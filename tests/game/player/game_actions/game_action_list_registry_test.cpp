/*
 * Checks the static registry that compiles blueprint settings and hands them out by id. An
 * importer component in the world holds the list, and the registry compiles it either on the first
 * lookup or on Init. The fixture's list repeats an id on purpose, which both tests use to count
 * compilations.
 */
#include "game/player/game_actions/game_action_list_registry.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/game_settings/blueprint_importer.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

std::shared_ptr<BlueprintSettings> Blueprint(std::int32_t id, const char* name, std::int32_t damage) {
  auto b = std::make_shared<BlueprintSettings>();
  b->id = id;
  b->name = name;
  b->damage = damage;
  return b;
}

class GameActionListRegistryTest : public ::testing::Test {
 protected:
  GameActionListRegistryTest() {
    // The registry is static, so it is emptied before and after a test; otherwise a lookup could
    // return blueprints compiled from an earlier test's list.
    GameActionListRegistry::Unload();
    auto list = std::make_shared<BlueprintListSettings>();
    // The two entries with id 1 differ in name and damage, so damage 10 rather than 99 proves
    // which one was kept.
    list->Items = {Blueprint(1, "Sword", 10), Blueprint(4, "Axe", 14), Blueprint(1, "SwordCopy", 99)};
    engine::GameObject::Create("importer").AddComponent<BlueprintImporter>().list = list;
  }
  ~GameActionListRegistryTest() override { GameActionListRegistry::Unload(); }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
};

TEST_F(GameActionListRegistryTest, LookupBeforeInitCompilesAllAndTheFirstOfAnIdWins) {
  EXPECT_FALSE(GameActionListRegistry::IsLoaded());
  auto sword = GameActionListRegistry::GetBlueprint(1);
  EXPECT_TRUE(GameActionListRegistry::IsLoaded());
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->Damage(), 10);
  EXPECT_EQ(sword->BlueprintName(), "Sword");
  EXPECT_EQ(log.Count("Unable to add blueprint SwordCopy"), 1);
  ASSERT_TRUE(GameActionListRegistry::GetBlueprint(4));
  EXPECT_EQ(GameActionListRegistry::GetBlueprint(1), sword) << "compiled once, shared";
}

TEST_F(GameActionListRegistryTest, AnUnknownIdGivesNothingWithItsLine) {
  GameActionListRegistry::Init();
  EXPECT_FALSE(GameActionListRegistry::GetBlueprint(77));
  EXPECT_TRUE(log.Has("Blueprint '77' not found!"));
  GameActionListRegistry::Init();
  // A compilation logs the duplicate once, so a total of 1 after two Init calls means one
  // compilation.
  EXPECT_EQ(log.Count("Unable to add blueprint"), 1) << "a second Init compiles nothing again";
}

}  // namespace
}  // namespace Vellgard
