/*
 * Sends events from a live server to joined clients and reads the outcome from each client's
 * recorded lines. A send only queues work, so a test steps the match until the expected line shows
 * up, and then inspects payloads or order.
 */
#include "match_fixture.h"
#include "replication/replication_exception.h"
#include "schema/entity_event.h"

namespace replication::testing {
namespace {

class Events : public MatchFixture {};

TEST_F(Events, GlobalEventReachesOnlyItsConnectionWithTheWholePayload) {
  auto& first = Join("Ragnar");
  auto& second = Join("Freya");
  std::vector<uint8_t> payload(4096);
  for (size_t i = 0; i < payload.size(); ++i) {
    // The cast wraps at 256, so the bytes run through all 256 values before repeating, which makes
    // a shifted or misplaced piece show in the comparison.
    payload[i] = static_cast<uint8_t>(i * 7);
  }
  Server.SendCommandEvent(Server.Connections().at(0), 2, payload);
  ASSERT_TRUE(StepUntil([&] { return first.Log.Has("Command=2/4096"); }));
  EXPECT_EQ(first.Callbacks->LastPayload, payload);
  // Ten more frames give a wrongly addressed copy time to arrive before its absence is checked.
  StepFrames(10);
  EXPECT_FALSE(second.Log.Has("Command=2/4096"));

  // A null connection addresses both clients.
  Server.SendCommandEvent(nullptr, 3, {1, 2, 3});
  EXPECT_TRUE(StepUntil([&] { return first.Log.Has("Command=3/3") && second.Log.Has("Command=3/3"); }));
}

TEST_F(Events, ReliableEventsArriveInOrder) {
  auto& peer = Join("Ragnar");
  for (int code = 1; code <= 7; ++code) {
    // The payload is as long as its code, so one line such as Command=3/3 proves both.
    Server.SendCommandEvent(Server.Connections().at(0), code,
                            std::vector<uint8_t>(static_cast<size_t>(code)));
  }
  ASSERT_TRUE(StepUntil([&] { return peer.Log.Has("Command=7/7"); }));
  std::vector<std::string> commands;
  for (const auto& line : peer.Log.Lines) {
    if (line.rfind("Command=", 0) == 0) {
      commands.push_back(line);
    }
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"Command=1/1", "Command=2/2", "Command=3/3", "Command=4/4",
                                                "Command=5/5", "Command=6/6", "Command=7/7"}));
}

TEST_F(Events, EntityEventReachesTheEntitysBehaviours) {
  auto& peer = Join("Ragnar");
  auto& other = Join("Freya");
  auto* player = Server.PlayerOf(*Server.Connections().at(0));
  // The id holds 0 to 15, so 20 arrives as 15.
  ASSERT_TRUE(Server.SendEntityEvent(*player, 20));
  EXPECT_TRUE(StepUntil([&] { return peer.Log.Has("EntityEvent=15") && other.Log.Has("EntityEvent=15"); }));
}

TEST_F(Events, ClientsCannotRaiseEvents) {
  auto& peer = Join("Ragnar");
  // Create consults the current runtime, so the client's must be current here.
  Runtime::CurrentScope scope(peer.Runtime);
  EXPECT_THROW(Vellgard::GameServerCommandEvent::Create(), ReplicationException);
  try {
    Vellgard::EntityEvent::Create(peer.PlayerEntity());
    FAIL() << "a client raised an entity event";
  } catch (const ReplicationException& e) {
    EXPECT_EQ(std::string(e.what()), "You are not the owner of " + peer.PlayerEntity()->ToString() +
                                         ", you can not raise this event");
  }
}

}  // namespace
}  // namespace replication::testing
