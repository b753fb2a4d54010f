/*
 * Runs the matchmaker, rooms and spawners clients against a test server over a socket and checks
 * what their callbacks receive. A test installs a handler for an op code, makes a client call and
 * pumps until the callback has stored its result. The clients share one connection, so replies and
 * pushed messages reach them over the same socket. Covered are a normal list reply, the default
 * texts for failed replies, and status updates when two requests share a spawn id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/socket_fixture.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/matchmaker/zull_matchmaker_client.h"
#include "tessel/zull/modules/rooms/zull_rooms_client.h"
#include "tessel/zull/modules/spawner/packets/spawn_status_update_packet.h"
#include "tessel/zull/modules/spawner/spawn_request_controller.h"
#include "tessel/zull/modules/spawner/zull_spawners_client.h"

namespace Tessel::MasterServer {
namespace {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::StringDictionary;
using Networking::ZullOpCodes;

// Members are initialised in the order they are declared, so socket has to stay ahead of the three
// clients that are built from it.
class ClientsLoopback : public support::SocketFixture {
 protected:
  std::shared_ptr<Networking::ClientSocketWs> socket = Connected();
  ZullMatchmakerClient matchmaker{socket};
  ZullRoomsClient rooms{socket};
  std::shared_ptr<ZullSpawnersClient> spawners = std::make_shared<ZullSpawnersClient>(socket);
};

TEST_F(ClientsLoopback, FindGamesSendsTheFilterAndReadsTheList) {
  // Filled inside the handler, so it shows what arrived at the server and not what the client was
  // given.
  StringDictionary filterSeen;
  handlers[ZullOpCodes::FindGames] = [&](const std::shared_ptr<IIncommingMessage>& message) {
    Networking::SerializationExtensions::FromBytes(filterSeen, message->AsBytes());
    std::vector<GameInfoPacket> games(2);
    games[0].Id = 1;
    games[0].Name = "first";
    games[1].Id = 2;
    games[1].Type = GameInfoType::Lobby;
    message->Respond(Networking::SerializationExtensions::ToBytes(games), ResponseStatus::Success);
  };
  // The optional separates "no answer yet" from an answer with an empty list, and the pump below
  // waits on exactly that.
  std::optional<std::vector<std::shared_ptr<GameInfoPacket>>> games;
  matchmaker.FindGames(StringDictionary{{"zull.region", "eu"}},
                       [&](const std::vector<std::shared_ptr<GameInfoPacket>>& list) { games = list; });
  ASSERT_TRUE(Pump([&] { return games.has_value(); }));
  EXPECT_EQ(filterSeen, (StringDictionary{{"zull.region", "eu"}}));
  ASSERT_EQ(games->size(), 2u);
  EXPECT_EQ((*games)[0]->Name, "first");
  EXPECT_EQ((*games)[1]->Type, GameInfoType::Lobby);
}

// A failed reply with an empty body gives each operation its own default text.
TEST_F(ClientsLoopback, FailedRepliesWithoutTextGiveEachOperationsDefault) {
  // One handler serves all five operations: it fails the request and sends no body, leaving the
  // clients no text to pass on.
  for (int16_t op : {ZullOpCodes::FindGames, ZullOpCodes::GetRoomAccess, ZullOpCodes::ClientsSpawnRequest,
                     ZullOpCodes::AbortSpawnRequest, ZullOpCodes::GetSpawnFinalizationData}) {
    handlers[op] = [](const std::shared_ptr<IIncommingMessage>& message) {
      message->Respond(ResponseStatus::Failed);
    };
  }
  // The callbacks of the four operations differ in their first argument, so each row wraps its
  // call and forwards only the error to done.
  struct Row {
    std::string name;
    std::function<void(std::function<void(std::optional<std::string>)> done)> call;
    std::string expected;
  };
  const Row rows[] = {
      {"room access",
       [&](auto done) {
         rooms.GetAccess(3, [done](const auto&, const std::optional<std::string>& e) { done(e); });
       },
       "Unknown Error"},
      {"spawn request",
       [&](auto done) {
         spawners->RequestSpawn({}, "",
                                [done](const auto&, const std::optional<std::string>& e) { done(e); });
       },
       "Unknown error"},
      {"abort",
       [&](auto done) {
         spawners->AbortSpawn(3, [done](bool, const std::optional<std::string>& e) { done(e); });
       },
       "Unknown error"},
      {"finalization data",
       [&](auto done) {
         spawners->GetFinalizationData(3,
                                       [done](const auto&, const std::optional<std::string>& e) { done(e); });
       },
       "Unknown error"},
  };
  for (const auto& row : rows) {
    // The outer optional tells whether the callback ran, the inner one whether it brought an error
    // text. With a single optional, a callback without an error would look like no callback at
    // all.
    std::optional<std::optional<std::string>> error;
    row.call([&](std::optional<std::string> e) { error = e; });
    ASSERT_TRUE(Pump([&] { return error.has_value(); })) << row.name;
    EXPECT_EQ(*error, row.expected) << row.name;
  }
  // The failed access request in the first row must not leave an access behind.
  EXPECT_FALSE(rooms.LastReceivedAccess());

  // FindGames passes its callback a list and no error, so a failure can only be seen in the log,
  // which is checked last.
  std::optional<std::size_t> count;
  matchmaker.FindGames(
      [&](const std::vector<std::shared_ptr<GameInfoPacket>>& list) { count = list.size(); });
  ASSERT_TRUE(Pump([&] { return count.has_value(); }));
  EXPECT_EQ(*count, 0u) << "a failure reads as an empty list";
  auto logs = packageLog.Lines();
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back(), "Unknown error while requesting a list of games");
}

TEST_F(ClientsLoopback, SecondRequestWithTheSameSpawnIdTakesOverItsStatus) {
  // Both requests get the id 9, so the second controller meets an id that is already registered.
  handlers[ZullOpCodes::ClientsSpawnRequest] = [](const std::shared_ptr<IIncommingMessage>& message) {
    message->Respond(9, ResponseStatus::Success);
  };
  std::vector<std::shared_ptr<SpawnRequestController>> controllers;
  for (int i = 0; i < 2; ++i) {
    spawners->RequestSpawn({}, "", [&](const std::shared_ptr<SpawnRequestController>& c, const auto&) {
      controllers.push_back(c);
    });
  }
  ASSERT_TRUE(Pump([&] { return controllers.size() == 2; }));
  // The later controller replaces the earlier one under id 9; from here on only controllers[1] is
  // found by that id.
  EXPECT_EQ(spawners->GetRequestController(9), controllers[1]);
  bool pushed = false;
  handlers[ZullOpCodes::AbortSpawnRequest] = [&](const std::shared_ptr<IIncommingMessage>& message) {
    SpawnStatusUpdatePacket update;
    update.SpawnId = 9;
    update.Status = SpawnStatus::Aborting;
    // The status is pushed as a message of its own, ahead of the reply to the abort request, and
    // carries only the spawn id to find its controller.
    message->Peer()->SendMessage(
        *Networking::MessageHelper::Create(ZullOpCodes::SpawnRequestStatusChange, update),
        Networking::DeliveryMethod::Reliable);
    message->Respond(ResponseStatus::Success);
    pushed = true;
  };
  // The abort goes through the replaced controller, yet the update for id 9 reaches
  // controllers[1], while controllers[0] keeps the status None.
  controllers[0]->Abort();
  ASSERT_TRUE(Pump([&] { return controllers[1]->Status() == SpawnStatus::Aborting; }));
  EXPECT_EQ(controllers[0]->Status(), SpawnStatus::None)
      << "aborting changes nothing until the master reports";
  EXPECT_TRUE(pushed);
}

}  // namespace
}  // namespace Tessel::MasterServer
