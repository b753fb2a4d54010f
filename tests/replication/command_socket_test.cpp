/*
 * These tests check predicted movement between a joined peer and the server: the peer runs its
 * commands at once, the server runs them later, and the server's results correct the peer. The
 * fixture joins the peer and steps both sides, and the peer's player records its controller calls.
 * A test has to wait until the peer's entity has control before it issues or queues commands.
 */
#include "match_fixture.h"
#include "support/console_capture.h"

namespace replication::testing {
namespace {

class Commands : public MatchFixture {};

// Checks the controller's calls: every command runs first once, in order; each correction
// (resetState) is followed by one replay of every later command issued so far, in order.
void ExpectCorrectionsReplayPendingCommands(const std::vector<ExecuteCall>& calls, int& corrections) {
  // The highest sequence run for the first time so far. Commands are numbered from 1 without gaps.
  uint32_t issued = 0;
  corrections = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    const auto& c = calls[i];
    if (c.FirstExecution) {
      EXPECT_FALSE(c.ResetState);
      EXPECT_EQ(c.Sequence, issued + 1) << "at call " << i;
      issued = c.Sequence;
      continue;
    }
    ASSERT_TRUE(c.ResetState) << "a replay without a correction at call " << i;
    ++corrections;
    // Consumes the replays that belong to this correction by moving i along. If command 8 is the
    // latest and the correction is for 5, the next three calls must be 6, 7 and 8. A correction
    // for the latest command has nothing to replay.
    for (uint32_t s = c.Sequence + 1; s <= issued; ++s) {
      ++i;
      ASSERT_LT(i, calls.size());
      EXPECT_EQ(calls[i].Sequence, s);
      EXPECT_FALSE(calls[i].ResetState);
      EXPECT_FALSE(calls[i].FirstExecution);
    }
  }
}

TEST_F(Commands, ServerResultCorrectsThePredictionAndLaterCommandsReplay) {
  auto& peer = Join("Ragnar");
  ASSERT_TRUE(StepUntil([&] { return peer.PlayerEntity()->HasControl(); }));
  Vector3 serverPosition;
  std::vector<uint32_t> executed;
  // The handler adds up its own position and gives it back as each command's result. The offset of
  // 10 at command 5 stays in that sum, so the results of later commands carry it as well.
  Server.SetCommandHandler([&](Entity&, Vellgard::ControllerCommand& command) {
    executed.push_back(command.Sequence());
    const auto d = command.Input().MouseDirection();
    serverPosition.x += d.x * 0.1F;
    if (command.Sequence() == 5) {
      serverPosition.y += 10.0F;  // the server disagrees once
    }
    command.Result().SetMainPosition(serverPosition);
  });
  peer.Player().Issue = true;
  ASSERT_TRUE(StepUntil([&] { return executed.size() >= 40; }));
  peer.Player().Issue = false;
  // No new commands are issued in these frames, so the last results can reach the peer before its
  // position is compared.
  StepFrames(30);

  const auto& calls = peer.Player().Calls;
  int corrections = 0;
  ExpectCorrectionsReplayPendingCommands(calls, corrections);
  EXPECT_GT(corrections, 0);
  // The correction of command 5 pulled the prediction onto the server's path.
  auto it = std::find_if(calls.begin(), calls.end(), [](const ExecuteCall& c) { return c.ResetState; });
  ASSERT_NE(it, calls.end());
  EXPECT_NEAR(peer.Player().Position.y, 10.0F, 1e-4);
  EXPECT_NEAR(peer.Player().Position.x, serverPosition.x, 1e-3);
  for (size_t i = 1; i < executed.size(); ++i) {
    EXPECT_EQ(executed[i], executed[i - 1] + 1) << "the server runs each command once, in order";
  }
}

TEST_F(Commands, OneCommandPerFrame) {
  auto& peer = Join("Ragnar");
  ASSERT_TRUE(StepUntil([&] { return peer.PlayerEntity()->HasControl(); }));
  // Created after the join, so that just the errors of the two calls below count. No frame is
  // stepped between them, so the second command is refused.
  vellgard_test::ConsoleCapture log;
  auto* entity = peer.PlayerEntity();
  EXPECT_TRUE(entity->QueueInput(Vellgard::ControllerCommand::Create()));
  EXPECT_FALSE(entity->QueueInput(Vellgard::ControllerCommand::Create()));
  EXPECT_EQ(log.Errors().size(), 1U);
}

}  // namespace
}  // namespace replication::testing
