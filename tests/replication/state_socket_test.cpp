/*
 * Checks how state set on the server reaches the clients: in what order, filtered for whom, within
 * which size limit and despite lost packets. Each test joins its clients, writes through the
 * server's state of a player, steps frames, then reads the clients' logs or stored values.
 * Connections are indexed in the order of joining, so the first Join is the controller of the
 * state being changed.
 */
#include <random>

#include "match_fixture.h"
#include "replication/property_codec.h"
#include "support/console_capture.h"

namespace replication::testing {
namespace {

class States : public MatchFixture {};

TEST_F(States, AttachComesBeforeTheInitialValuesAndControl) {
  auto& peer = Join("Ragnar");
  ASSERT_TRUE(StepUntil([&] { return peer.Log.Has("ControlGained"); }));
  // The whole log is compared, so an extra or repeated callback fails as well as a wrong order.
  const std::vector<std::string> expected{"Connected",    "SceneBegin=Valhalla", "SceneDone=Valhalla",
                                          "Attached",     "PlayerName=Ragnar",   "HP=100",
                                          "ControlGained"};
  EXPECT_EQ(peer.Log.Lines, expected);
  auto& state = peer.PlayerEntity()->GetStateAs<Vellgard::ReplicationState>();
  EXPECT_EQ(state.ActiveStats().MaxHP(), 100) << "values without a callback arrive too";
}

TEST_F(States, FiltersChooseWhoReceivesWhat) {
  auto& controller = Join("Ragnar");
  auto& other = Join("Freya");
  auto* connection = Server.Connections().at(0);
  auto& state = Server.StateOf(*Server.PlayerOf(*connection));
  state.ActiveStats().SetKills(7);
  state.ActiveStats().SetStamina(-40);
  state.ActiveStats().SetHP(55);
  // HP reaches both clients and serves as the marker that the update has arrived. The five frames
  // after it give a wrongly sent property time to show before its absence is checked.
  ASSERT_TRUE(StepUntil([&] { return controller.Log.Has("HP=55") && other.Log.Has("HP=55"); }));
  StepFrames(5);
  EXPECT_TRUE(controller.Log.Has("Kills=7"));
  EXPECT_FALSE(controller.Log.Has("Stamina=-40")) << "the controller predicts stamina itself";
  EXPECT_TRUE(other.Log.Has("Stamina=-40"));
  EXPECT_FALSE(other.Log.Has("Kills=7")) << "kills reach only the controller";
}

// A section's length is a 16-bit count of bits: a longer string is refused where it is set,
// the longest allowed one travels whole, and the sections after it still read.
TEST_F(States, StringsLongerThanASectionCanCarryAreRefused) {
  auto& peer = Join("Ragnar");
  auto& other = Join("Freya");
  auto& state = Server.StateOf(*Server.PlayerOf(*Server.Connections().at(0)));
  auto& otherState = Server.StateOf(*Server.PlayerOf(*Server.Connections().at(1)));
  vellgard_test::ConsoleCapture log;
  // 9000 bytes are 72000 bits, beyond the 65535 that a 16-bit count can hold; 4096 bytes are 32768
  // bits and fit.
  state.SetPlayerName(std::string(9000, 'x'));
  EXPECT_EQ(state.PlayerName(), "Ragnar");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Property 'PlayerName' is being set to a string of 9000 bytes, "
                                                 "longer than 4096; it keeps its value"});
  const std::string longest(kMaxStringBytes, 'y');
  state.SetPlayerName(longest);
  // A change on the second player, so a reader that lost its place after the long name would miss
  // it or warn.
  otherState.ActiveStats().SetHP(42);
  ASSERT_TRUE(StepUntil([&] { return other.Log.Has("PlayerName=" + longest) && peer.Log.Has("HP=42"); }));
  EXPECT_TRUE(log.Warnings().empty()) << "no reader lost its place";
}

TEST_F(States, ArrayCallbacksNameTheChangedElement) {
  auto& peer = Join("Ragnar");
  auto& other = Join("Freya");
  auto& state = Server.StateOf(*Server.PlayerOf(*Server.Connections().at(0)));
  state.ActiveStatusEffectsProxy()[5].SetEffectID(9);
  state.ActiveStatusEffectsProxy()[5].SetEndFrame(400);
  ASSERT_TRUE(StepUntil([&] { return other.Log.Has("ActiveStatusEffectsProxy[].EndFrame@5"); }));
  EXPECT_TRUE(other.Log.Has("ActiveStatusEffectsProxy[].EffectID@5"));
  EXPECT_TRUE(StepUntil([&] { return peer.Log.Has("ActiveStatusEffectsProxy[].EffectID@5"); }));
  int fired = 0;
  for (const auto& line : other.Log.Lines) {
    // rfind with position 0 matches only at the start of the line. The two expected lines are
    // EffectID and EndFrame of element 5; a callback for an untouched element would raise the
    // count.
    fired += line.rfind("ActiveStatusEffectsProxy[]", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(fired, 2) << "once per changed property";
}

TEST_F(States, StateConvergesUnderFivePercentLoss) {
  auto& peer = Join("Ragnar");
  auto& other = Join("Freya");
  // Seeded, so the generator gives the same sequence in each run. The three transports draw from
  // it in turn through the shared lambda.
  std::mt19937 lossRandom(7);
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  auto drop = [&] { return chance(lossRandom) < 0.05; };
  Server.Runtime().GetTransport().SetReceiveLoss(drop);
  peer.Runtime.GetTransport().SetReceiveLoss(drop);
  other.Runtime.GetTransport().SetReceiveLoss(drop);
  peer.Player().Issue = true;

  auto& state = Server.StateOf(*Server.PlayerOf(*Server.Connections().at(0)));
  std::mt19937 values(11);
  // Values are overwritten faster than lost packets can be noticed, so what counts is that the
  // last ones arrive: HP from 0 to 1000, x from -100 to 99, and a name ending at "Ragnar250".
  for (int frame = 0; frame < 300; ++frame) {
    state.ActiveStats().SetHP(static_cast<int>(values() % 1001));
    state.ActiveStatusEffectsProxy()[static_cast<int>(values() % 8)].SetEffectID(
        static_cast<int>(values() % 31));
    state.Inventory().SetHelmet(static_cast<int>(values() % 21));
    state.MainTransform().SetPosition({static_cast<float>(values() % 200) - 100.0F, 3.5F, 0.0F});
    if (frame % 50 == 0) {
      state.SetPlayerName("Ragnar" + std::to_string(frame));
    }
    StepAll();
  }
  // Loss stays switched on, but nothing new is written here. These frames leave time for the final
  // values to be sent again where they were dropped.
  StepFrames(90);
  const auto& meta = state.StateMeta();
  for (auto* client : {&peer, &other}) {
    auto* entity = client->Runtime.FindEntity(Server.PlayerOf(*Server.Connections().at(0))->NetworkId());
    ASSERT_NE(entity, nullptr);
    const bool controller = client == &peer;
    // A client is compared only on what its mask lets through; the rest may rightly differ from
    // the server.
    const auto& filter = controller ? meta.ControllerMask() : meta.ProxyMask();
    for (int n = 0; n < meta.PropertyCount(); ++n) {
      if (!filter.test(static_cast<size_t>(n))) {
        continue;
      }
      const auto& mine = entity->GetState().Storage().Value(n);
      const auto& theirs = state.Storage().Value(n);
      SCOPED_TRACE(meta.Property(n).Path);
      EXPECT_EQ(mine.Int, theirs.Int);
      EXPECT_EQ(mine.Bool, theirs.Bool);
      EXPECT_EQ(mine.String, theirs.String);
      // Floats are compared within a tolerance. Checking x is enough for the position, as y and z
      // stay constant in the loop.
      EXPECT_NEAR(mine.Vector.x, theirs.Vector.x, 0.001);
      EXPECT_NEAR(mine.Float, theirs.Float, 0.001);
    }
  }
  // Without any counted loss the comparison above would prove nothing about recovery.
  EXPECT_GT(peer.Runtime.ServerConnection()->PacketsLost(), 0U) << "the loss was counted";
}

}  // namespace
}  // namespace replication::testing
