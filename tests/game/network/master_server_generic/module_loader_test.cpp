/*
 * Runs the module loader with no modules and with two, counting how often it announces the end of
 * a load. Modules are functions in a static list; each gets a callback to call when done, and the
 * loader counts those calls. The list and the count outlive a loader, so the fixture clears both
 * after each test.
 */
#include "game/network/master_server_generic/module_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

class ModuleLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ModuleLoader::ModulesToLoad.clear();
    ModuleLoader::loadedModules = 0;
  }

  engine::Engine world;
  vellgard_test::LogLines logs;
  int loaded = 0;
  engine::Subscription sub = ModuleLoader::OnModulesLoaded.Add([this] { ++loaded; });
};

TEST_F(ModuleLoaderTest, WithoutModulesTheLoadEndsAtOnce) {
  auto& loader = engine::GameObject::Create("loader").AddComponent<ModuleLoader>();
  loader.LoadAllModules();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(logs.Has("Loading 0 modules"));
  EXPECT_TRUE(logs.Has("No modules to load."));
}

// Modules start one by one, 0.3 s of real time apart, and the load ends when the last says done.
TEST_F(ModuleLoaderTest, ModulesStartInTurnAndTheLastDoneEndsTheLoad) {
  std::vector<std::function<void()>> done;
  for (int i = 0; i < 2; ++i) {
    // The module only stores its callback, which lets the test choose when and in which order the
    // modules finish.
    ModuleLoader::ModulesToLoad.push_back([&](std::function<void()> finished) { done.push_back(finished); });
  }
  auto& loader = engine::GameObject::Create("loader").AddComponent<ModuleLoader>();
  loader.LoadAllModules();
  EXPECT_EQ(done.size(), 1u) << "the first module starts at once";
  world.Step(0.1);
  EXPECT_EQ(done.size(), 1u);
  // 0.1 + 0.25 = 0.35 s have now passed, just over the 0.3 s between two starts.
  world.Step(0.25);
  ASSERT_EQ(done.size(), 2u);

  // The second module finishes first: the end depends on how many are done, not on which one.
  done[1]();
  EXPECT_EQ(loaded, 0);
  done[0]();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(logs.Has("All data modules loaded"));
  EXPECT_EQ(ModuleLoader::loadedModules, 0) << "counted again from 0 for a next load";
}

}  // namespace
}  // namespace Vellgard
