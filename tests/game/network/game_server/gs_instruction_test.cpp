#include "game/network/game_server/gs_instruction.h"

#include <gtest/gtest.h>

namespace Vellgard {
namespace {

// The constructor's order is not the order of the fields.
TEST(GSInstruction, ConstructorTakesTheValuesInItsOwnOrder) {
  const GSInstruction instruction(1, 2, 3, 4, -2, 6);
  EXPECT_EQ(instruction.InstructionID, 1);
  EXPECT_EQ(instruction.ClientStartedBlueprintFrame, 2);
  EXPECT_EQ(instruction.BlueprintID, 3);
  EXPECT_EQ(instruction.LatestFrameStart, 4);
  EXPECT_EQ(instruction.StartAt, -2);
  EXPECT_EQ(instruction.StartedByEntityInstanceID, 6);
}

}  // namespace
}  // namespace Vellgard
