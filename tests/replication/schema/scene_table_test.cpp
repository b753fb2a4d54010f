/*
 * Checks the two lookup tables that game code relies on: scene names against numeric ids, and the
 * text paths of replicated properties. The scene table is reached through static calls, so a scene
 * added here is seen by the lookups after it, and the order of the statements matters.
 */
#include <gtest/gtest.h>

#include "engine/exception.h"
#include "schema/replication_property_names.h"
#include "schema/replication_scenes.h"

namespace Vellgard {
namespace {

TEST(ReplicationScenes, LooksUpBothWaysAndRefusesDuplicates) {
  EXPECT_EQ(ReplicationScenesInternal::GetSceneIndex("Valhalla"), 1);
  EXPECT_EQ(ReplicationScenesInternal::GetSceneName(0), "Client");
  // The two hazard maps follow under the ids their scenes carry in the game.
  EXPECT_EQ(ReplicationScenesInternal::GetSceneIndex("Jormungandr"), 2);
  EXPECT_EQ(ReplicationScenesInternal::GetSceneName(3), "Naglfar");
  EXPECT_THROW(ReplicationScenesInternal::GetSceneIndex("Asgard"), engine::KeyNotFoundException);
  EXPECT_THROW(ReplicationScenesInternal::GetSceneName(7), engine::KeyNotFoundException);
  // The first number fills the bits above the low 16: 1 * 65536 + 2 = 65538.
  ReplicationScenes::AddScene(1, 2, "Midgard");
  EXPECT_EQ(ReplicationScenesInternal::GetSceneIndex("Midgard"), 65538);
  EXPECT_EQ(ReplicationScenesInternal::GetSceneName(65538), "Midgard");
  // Id 5 is free, so the name alone causes the refusal; on the next line it is the id.
  EXPECT_THROW(ReplicationScenes::AddScene(0, 5, "Valhalla"), engine::ArgumentException);
  EXPECT_THROW(ReplicationScenes::AddScene(1, 2, "Other"), engine::ArgumentException);
  // Neither refused scene left an entry behind.
  EXPECT_EQ(ReplicationScenes::AllScenes(),
            (std::vector<std::string>{"Client", "Valhalla", "Jormungandr", "Naglfar", "Midgard"}));
}

TEST(ReplicationPropertyNames, HoldThePathsGameCodeWrites) {
  // An array's path ends in [], while the plain object Inventory has no suffix.
  EXPECT_STREQ(ReplicationPropertyNames::ReplicationState::ActiveInstructionsProxy,
               "ActiveInstructionsProxy[]");
  EXPECT_STREQ(ReplicationPropertyNames::ReplicationState::Inventory, "Inventory");
  EXPECT_STREQ(ReplicationPropertyNames::ControllerCommand::Input::Instruction4, "Instruction4");
  EXPECT_EQ(ReplicationPropertyNames::Stats::ToString(), "Stats");
  EXPECT_EQ(ReplicationPropertyNames::Combine("ActiveStats", "HP"), "ActiveStats.HP");
  EXPECT_EQ(ReplicationPropertyNames::Combine("A", "B", "C"), "A.B.C");
}

}  // namespace
}  // namespace Vellgard
