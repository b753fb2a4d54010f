/*
 * Runs the room classes of a game server and a player against a small master over real client
 * sockets. The game server registers a room, the player asks the master for access, the master's
 * RegisteredRoom puts the question to the game server, and the player's token is then checked by
 * the room's controller through the master. Answers arrive while Pump runs, so a test starts a
 * call, pumps until its callback has set a flag and then looks at the result. Tests also read the
 * master's own RegisteredRoom objects to see what reached the other side.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "support/socket_fixture.h"
#include "tessel/demos/common/room_connector.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/rooms/packets/player_left_room_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_request_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_validate_packet.h"
#include "tessel/zull/modules/rooms/packets/save_room_options_packet.h"
#include "tessel/zull/modules/rooms/registered_room.h"
#include "tessel/zull/modules/rooms/room_controller.h"
#include "tessel/zull/modules/rooms/zull_rooms_client.h"
#include "tessel/zull/modules/rooms/zull_rooms_server.h"

namespace Tessel::MasterServer {
namespace {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

// The master's side of rooms as a master would run it, over RegisteredRoom.
class RoomsMaster {
 public:
  // Installs a handler for each room operation the tests use. The handlers capture this, so the
  // object must stay at the same address for as long as messages can arrive.
  explicit RoomsMaster(support::SocketFixture::Handlers& handlers) {
    handlers[ZullOpCodes::RegisterRoom] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      RoomOptions options;
      message->Deserialize(options);
      int32_t id = nextRoomId++;
      // The sender of the registration becomes the room's peer, and later access checks for the
      // room go to that connection.
      rooms[id] = std::make_shared<RegisteredRoom>(id, message->Peer(), options);
      message->Respond(id, ResponseStatus::Success);
    };
    handlers[ZullOpCodes::GetRoomAccess] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      RoomAccessRequestPacket request;
      message->Deserialize(request);
      // Kept so that tests can compare the peer id reported by a validation with the player that
      // asked for access.
      lastRequesterId = message->Peer()->Id();
      // The answer may come long after this handler has returned, because the game server is asked
      // first. The callback therefore holds message by value, which keeps it alive until Respond.
      // An id missing from the map makes at() throw.
      rooms.at(request.RoomId)
          ->GetAccess(message->Peer(), request.Password,
                      request.Properties.value_or(Networking::StringDictionary{}),
                      [message](const std::shared_ptr<RoomAccessPacket>& access,
                                const std::optional<std::string>& error) {
                        if (access) {
                          message->Respond(*access, ResponseStatus::Success);
                        } else {
                          message->Respond(error.value_or(""), ResponseStatus::Unauthorized);
                        }
                      });
    };
    handlers[ZullOpCodes::ValidateRoomAccess] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      RoomAccessValidatePacket packet;
      message->Deserialize(packet);
      RegisteredRoom::PeerPtr player;
      // ValidateAccess fills player when it accepts the token, so player may be dereferenced only
      // after this check.
      if (!rooms.at(packet.RoomId)->ValidateAccess(packet.Token, player)) {
        message->Respond("Unauthorized access", ResponseStatus::Unauthorized);
        return;
      }
      // Username stays at its default; the game server learns just the peer id.
      UsernameAndPeerIdPacket user;
      user.PeerId = player->Id();
      message->Respond(user, ResponseStatus::Success);
    };
    handlers[ZullOpCodes::SaveRoomOptions] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      SaveRoomOptionsPacket packet;
      message->Deserialize(packet);
      rooms.at(packet.RoomId)->ChangeOptions(packet.Options);
      message->Respond(ResponseStatus::Success);
    };
    handlers[ZullOpCodes::PlayerLeftRoom] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      PlayerLeftRoomPacket packet;
      message->Deserialize(packet);
      rooms.at(packet.RoomId)->OnPlayerLeft(packet.PeerId);
      message->Respond(ResponseStatus::Success);
    };
    handlers[ZullOpCodes::DestroyRoom] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      // The room is closed while the map still holds it, and its entry is dropped afterwards.
      rooms.at(message->AsInt())->Destroy();
      rooms.erase(message->AsInt());
      message->Respond(ResponseStatus::Success);
    };
  }

  std::unordered_map<int32_t, std::shared_ptr<RegisteredRoom>> rooms;
  // Starting at 40 makes the first registered room number 40, which can't be mistaken for a
  // default of 0 or -1.
  int32_t nextRoomId = 40;
  int32_t lastRequesterId = -1;
};

// Records what reaches the scene's connector and whether the caller had heard first.
class RecordingConnector final : public RoomConnector {
 public:
  void ConnectToGame(const RoomAccessPacket& access) override {
    tokens.push_back(access.Token);
    // Reads the flag at the moment of the connection, which fixes the order of the two events.
    // callbackRan must be set before access is granted, since it is dereferenced without a null
    // check.
    callbackHadRun = *callbackRan;
  }
  std::vector<std::string> tokens;
  bool callbackHadRun = false;
  const bool* callbackRan = nullptr;
};

// One answer to an access request. done tells an answer that has arrived from one still awaited,
// which the two empty fields alone could not.
struct Access {
  std::shared_ptr<RoomAccessPacket> access;
  std::optional<std::string> error;
  bool done = false;
};

// Builds a callback that stores its answer in result. It holds a reference, so result has to
// outlive the request.
RoomAccessCallback Into(Access& result) {
  return [&result](const std::shared_ptr<RoomAccessPacket>& access, const std::optional<std::string>& error) {
    result = {access, error, true};
  };
}

// The same idea for a token check: user is set when the token was accepted, error when it was not.
struct Validation {
  std::shared_ptr<UsernameAndPeerIdPacket> user;
  std::optional<std::string> error;
  bool done = false;
};

class RoomsLoopback : public support::SocketFixture {
 protected:
  // Registers a room and pumps until its controller arrives. The error is ignored, so a refused
  // registration shows up as a failed expectation and a null return, which is why callers assert
  // on the controller before using it.
  std::shared_ptr<RoomController> Register(RoomOptions options) {
    std::shared_ptr<RoomController> controller;
    rooms->RegisterRoom(options, [&](const std::shared_ptr<RoomController>& c,
                                     const std::optional<std::string>&) { controller = c; });
    EXPECT_TRUE(Pump([&] { return controller != nullptr; }));
    return controller;
  }
  // Asks as the player and waits for either outcome; a refusal also counts as done, so callers
  // check access and error themselves.
  Access Request(int32_t roomId, const std::string& password) {
    Access result;
    client.GetAccess(roomId, password, Into(result));
    EXPECT_TRUE(Pump([&] { return result.done; }));
    return result;
  }
  // Sends the token from the game server's side, through the controller, and not from the player's
  // connection.
  Validation Validate(RoomController& controller, const std::string& token) {
    Validation result;
    controller.ValidateAccess(token, [&](const std::shared_ptr<UsernameAndPeerIdPacket>& user,
                                         const std::optional<std::string>& error) {
      result = {user, error, true};
    });
    EXPECT_TRUE(Pump([&] { return result.done; }));
    return result;
  }

  // Members are built in the order declared: the master installs its handlers before either socket
  // connects, and each socket exists before the object that uses it. Moving these lines would
  // break that.
  RoomsMaster master{handlers};
  std::shared_ptr<Networking::ClientSocketWs> gameServer = Connected();
  std::shared_ptr<ZullRoomsServer> rooms = std::make_shared<ZullRoomsServer>(gameServer);
  std::shared_ptr<Networking::ClientSocketWs> player = Connected();
  ZullRoomsClient client{player};
};

TEST_F(RoomsLoopback, PasswordProtectedRoomGrantsAValidTokenOnce) {
  RoomOptions options;
  options.RoomIp = "127.0.0.1";
  options.RoomPort = 7777;
  options.Password = "pw";
  auto controller = Register(options);
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->RoomId(), 40);
  EXPECT_EQ(rooms->GetRoomController(40), controller);

  bool callbackRan = false;
  auto& connector = engine::GameObject::Create("connector").AddComponent<RecordingConnector>();
  // Set before the first request, because ConnectToGame reads through this pointer.
  connector.callbackRan = &callbackRan;
  std::vector<std::string> received;
  client.AccessReceived().AddPermanent(
      [&](const std::shared_ptr<RoomAccessPacket>& a) { received.push_back(a->Token); });

  // A refusal must leave no trace on the client: no stored access, no event and no call to the
  // connector.
  Access refused = Request(40, "");
  EXPECT_FALSE(refused.access);
  EXPECT_EQ(refused.error, "Invalid room password");
  EXPECT_FALSE(client.LastReceivedAccess());
  EXPECT_TRUE(connector.tokens.empty());

  Access granted;
  // Written out instead of using Request because the callback must also set callbackRan for the
  // connector to observe.
  client.GetAccess(40, "pw",
                   [&](const std::shared_ptr<RoomAccessPacket>& access, const std::optional<std::string>& e) {
                     granted = {access, e, true};
                     callbackRan = true;
                   });
  ASSERT_TRUE(Pump([&] { return granted.done; }));
  ASSERT_TRUE(granted.access) << granted.error.value_or("");
  EXPECT_EQ(granted.access->RoomIp, "127.0.0.1");
  EXPECT_EQ(granted.access->RoomPort, 7777);
  EXPECT_EQ(granted.access->RoomId, 40);
  EXPECT_EQ(granted.access->SceneID, -1);
  EXPECT_EQ(granted.access->Token.size(), 36u);
  EXPECT_EQ(client.LastReceivedAccess(), granted.access);
  // A single entry after two requests shows that the refused one raised no AccessReceived event.
  EXPECT_EQ(received, std::vector<std::string>{granted.access->Token});
  EXPECT_EQ(connector.tokens, std::vector<std::string>{granted.access->Token});
  EXPECT_TRUE(connector.callbackHadRun) << "the caller hears before the game connection starts";
  EXPECT_EQ(RoomConnector::AccessData(), granted.access);

  Validation valid = Validate(*controller, granted.access->Token);
  ASSERT_TRUE(valid.user) << valid.error.value_or("");
  // The id that comes back belongs to the player's connection at the master, although the game
  // server sent the token.
  EXPECT_EQ(valid.user->PeerId, master.lastRequesterId);
  // The first validation used the token up, so the same text is now refused like an unknown one.
  Validation again = Validate(*controller, granted.access->Token);
  EXPECT_FALSE(again.user);
  EXPECT_EQ(again.error, "Unauthorized access");
}

TEST_F(RoomsLoopback, UnconfirmedGrantExpiresAfterItsPeriodOfGameTime) {
  RoomOptions options;
  // The token lasts 0.5 seconds of game time and 0.6 are pumped below, so it has run out before it
  // is first presented.
  options.AccessTimeoutPeriod = 0.5f;
  auto controller = Register(options);
  ASSERT_TRUE(controller);
  Access granted = Request(controller->RoomId(), "");
  ASSERT_TRUE(granted.access) << granted.error.value_or("");
  PumpGameTime(0.6);
  Validation late = Validate(*controller, granted.access->Token);
  EXPECT_FALSE(late.user);
  EXPECT_EQ(late.error, "Unauthorized access");
}

TEST_F(RoomsLoopback, SlowOrSilentProvidersAnswerTimedOutOrTheirText) {
  auto controller = Register(RoomOptions());
  ASSERT_TRUE(controller);
  // Shortened so that the silent provider below is given up on after 0.3 seconds.
  rooms->AccessProviderTimeout = 0.3f;
  std::shared_ptr<RoomAccessProviderCallback> late;
  controller->SetAccessProvider([&](const UsernameAndPeerIdPacket&, RoomAccessProviderCallback giveAccess) {
    // Keeps the provider's callback without calling it, so the request stays unanswered until the
    // time-out.
    late = std::make_shared<RoomAccessProviderCallback>(std::move(giveAccess));
  });
  Access slow = Request(controller->RoomId(), "");
  EXPECT_EQ(slow.error, "Timed out");
  (*late)(std::make_shared<RoomAccessPacket>(), std::nullopt);  // after the time-out: dropped

  controller->SetAccessProvider([](const UsernameAndPeerIdPacket&, RoomAccessProviderCallback giveAccess) {
    // The provider answers twice: a refusal with its own text, then a grant. The player must see
    // the text, and the grant must have no effect.
    giveAccess(nullptr, "Room is closed");
    giveAccess(std::make_shared<RoomAccessPacket>(), std::nullopt);
  });
  Access refused = Request(controller->RoomId(), "");
  EXPECT_FALSE(refused.access);
  EXPECT_EQ(refused.error, "Room is closed") << "only the first answer goes out";
}

TEST_F(RoomsLoopback, DestroyedRoomLeavesTheLocalMapAndIsAnnounced) {
  auto controller = Register(RoomOptions());
  ASSERT_TRUE(controller);
  std::vector<int32_t> destroyed;
  rooms->RoomDestroyed().AddPermanent(
      [&](const std::shared_ptr<RoomController>& c) { destroyed.push_back(c->RoomId()); });
  // Empty until the callback runs, so an unanswered call differs from one answered with false.
  std::optional<bool> result;
  controller->Destroy([&](bool ok, const std::optional<std::string>&) { result = ok; });
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));
  EXPECT_TRUE(*result);
  EXPECT_EQ(destroyed, std::vector<int32_t>{controller->RoomId()});
  // The controller is gone from the map, yet this test's shared_ptr still keeps it alive, so its
  // id can be read.
  EXPECT_FALSE(rooms->GetRoomController(controller->RoomId()));
  EXPECT_TRUE(master.rooms.empty());
}

TEST_F(RoomsLoopback, OptionChangesAndLeavingPlayersReachTheMaster) {
  auto controller = Register(RoomOptions());
  ASSERT_TRUE(controller);
  // The master's own record of the room, read directly to see which changes crossed the socket.
  auto& room = *master.rooms.at(controller->RoomId());
  bool madePublic = false;
  controller->MakePublic([&] { madePublic = true; });
  ASSERT_TRUE(Pump([&] { return madePublic; }));
  // By the time the callback has run, the master's copy and the controller's copy of the options
  // both hold the change.
  EXPECT_TRUE(room.Options().IsPublic);
  EXPECT_TRUE(controller->Options().IsPublic);

  Access granted = Request(controller->RoomId(), "");
  ASSERT_TRUE(granted.access);
  // The player is counted as online after the token has been validated.
  ASSERT_TRUE(Validate(*controller, granted.access->Token).user);
  EXPECT_EQ(room.OnlineCount(), 1);
  controller->PlayerLeft(master.lastRequesterId);
  // PlayerLeft is called here without a callback, so the test polls the master's count until the
  // message has arrived.
  ASSERT_TRUE(Pump([&] { return room.OnlineCount() == 0; }));
}

TEST_F(RoomsLoopback, AccessCheckForARoomTheGameServerDoesNotHoldIsNotHandled) {
  auto controller = Register(RoomOptions());
  ASSERT_TRUE(controller);
  // Room 99 is made by hand on the game server's connection and is unknown to the game server,
  // which registered just one room. The check travels there and comes back refused, with the text
  // expected below.
  auto stray =
      std::make_shared<RegisteredRoom>(99, master.rooms.at(controller->RoomId())->Peer(), RoomOptions());
  auto requester = master.rooms.at(controller->RoomId())->Peer();
  Access result;
  stray->GetAccess(requester,
                   [&](const std::shared_ptr<RoomAccessPacket>& a, const std::optional<std::string>& e) {
                     result = {a, e, true};
                   });
  ASSERT_TRUE(Pump([&] { return result.done; }));
  EXPECT_FALSE(result.access);
  EXPECT_EQ(result.error, "There's no room controller with room id 99");
}

TEST_F(RoomsLoopback, DisconnectedClientsAnswerAtOnceAndSendNothing) {
  // This socket is never connected. Nothing is pumped in this test, so the callbacks must run
  // inside the calls themselves.
  auto idle = std::make_shared<Networking::ClientSocketWs>();
  ZullRoomsClient offline(idle);
  Access access;
  offline.GetAccess(1, Into(access));
  EXPECT_TRUE(access.done);
  EXPECT_EQ(access.error, "Not connected");
  EXPECT_FALSE(offline.LastReceivedAccess());

  auto offlineRooms = std::make_shared<ZullRoomsServer>(idle);
  std::optional<std::string> registerError;
  offlineRooms->RegisterRoom([&](const std::shared_ptr<RoomController>&,
                                 const std::optional<std::string>& e) { registerError = e; });
  EXPECT_EQ(registerError, "Not connected");
}

}  // namespace
}  // namespace Tessel::MasterServer
