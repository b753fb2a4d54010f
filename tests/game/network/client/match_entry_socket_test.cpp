/*
 * Plays one complete session against the fixture's servers: login, room request, map load, two
 * players in the match, server commands, and a disconnect that leads back to the menu. It is a
 * single test because each stage needs the state left by the one before. Waits go through Pump or
 * OverlayShows, and the checks after them compare what the client showed and logged with what the
 * servers received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects.h"
#include "game/network/game_server/game_log_packet.h"
#include "match_entry_fixture.h"

namespace Vellgard::match_entry {
namespace {

using Kind = engine::Console::Kind;

// Matches the full name, so the template "ClientPlayer" is not counted among its "(Clone)" copies.
int ObjectsNamed(const std::string& name) {
  const auto all = engine::AllGameObjects(false);
  return static_cast<int>(std::count_if(all.begin(), all.end(), [&](auto* o) { return o->name() == name; }));
}

TEST_F(MatchEntry, FromTheMenuIntoValhallaWithTwoPlayersAndCommandsThenBackToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  const std::string name = PlayerAccount::Instance()->PlayerData()->Name.value_or("");
  const std::string id = PlayerAccount::Instance()->PlayerData()->_id.ToString();
  requests->TryToConnect();
  // The condition never holds, so this simply runs for 0.2 s and gives a wrongly sent request time
  // to reach the root server.
  Pump([] { return false; }, 0.2);
  EXPECT_TRUE(root.RoomAccessRequests().empty()) << "no room key yet";
  EXPECT_TRUE(overlay->shown.empty());

  // Starts the whole chain: room key, access to the game server, map load and connection.
  requests->RequestRooms();
  ASSERT_TRUE(OverlayShows("Waiting for other vikings")) << overlay->Last();

  // Compares the complete record, so an extra or reordered overlay change fails too.
  EXPECT_EQ(overlay->shown,
            (std::vector<std::string>{"Requesting room GS", "Getting access to game server Valhalla", "hide",
                                      "Loading Valhalla map", "Waiting for other vikings"}));
  EXPECT_EQ(root.GameServerRequests(), std::vector<std::int32_t>{1});
  EXPECT_EQ(root.RoomAccessRequests(), std::vector<std::int32_t>{kRoom});
  EXPECT_EQ(requests->RoomKeyData().SecretKey, "room secret");
  // Only the local player is listed, as the second one joins further down.
  EXPECT_EQ(gameServer.AcceptedUsers(), std::vector<std::string>{name});
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Valhalla");
  EXPECT_TRUE(PlayerAccount::Instance()->IsInGame());
  EXPECT_TRUE(Logged(engine::Console::Kind::Info, "Session connected!"));
  auto client = ConnectionToGameServer::Runtime();
  ASSERT_NE(client, nullptr);
  // The fixture configures 20 and 4, so 30 and 1 show that the client replaced these two values
  // for the match.
  EXPECT_EQ(client->Settings().FrameRate, 30);
  EXPECT_EQ(client->Settings().CommandDejitterDelay, 1);
  EXPECT_EQ(client->Settings().ConnectTimeoutMs, connectTimeoutMs)
      << "the rest of the configured settings stays";
  for (const char* line :
       {"Client request rooms", "Requesting map: Valhalla", "Received response from the root master server:",
        "LOADING SCENE: Valhalla", "OnPassReceived", "Client obtained access to a game server ",
        "Unloading client scene", "Activating scene: Valhalla", "OnLocalSceneLoaded: Valhalla"}) {
    // Looks for each line anywhere in the capture, without regard to order or kind.
    EXPECT_TRUE(std::any_of(console.lines.begin(), console.lines.end(), [&](const auto& l) {
      return l.text.find(line) != std::string::npos;
    })) << line;
  }
  EXPECT_TRUE(Logged(Kind::Info, "Client connecting: " + name));
  EXPECT_TRUE(Logged(Kind::Info, "Client obtained access to a game server " +
                                     std::to_string(gameServer.Port()) + " (room 7)"));

  // The local player (server-announced, template 5) and a second player are both built from
  // the client player's template.
  ASSERT_TRUE(Pump([&] { return client->Entities().size() == 1; }));
  // Created after the first entity has appeared, so a count of two must mean that this player has
  // arrived.
  other = std::make_unique<OtherPlayer>(gameServer.Endpoint());
  ASSERT_TRUE(Pump([&] { return client->Entities().size() == 2; })) << "no second player";
  int controlled = 0;
  for (auto* entity : client->Entities()) {
    EXPECT_EQ(entity->TemplateId(), ReplicationEntityIds::PlayerControllerServerEntity);
    controlled += entity->HasControl() ? 1 : 0;
  }
  // Both entities share a template id; control is what tells the local player from the other.
  EXPECT_EQ(controlled, 1);
  EXPECT_EQ(ObjectsNamed("ClientPlayer(Clone)"), 2);

  // The command channel's three messages reach the match.
  auto connections = gameServer.Connections();
  // The server now has two connections, so ours is picked by the user id in its connect token.
  auto ours = std::find_if(connections.begin(), connections.end(), [&](auto* c) {
    auto* token = dynamic_cast<const PlayerDataToken*>(c->ConnectToken());
    return token != nullptr && token->UserID == id;
  });
  ASSERT_NE(ours, connections.end());
  CollectableListPacket sector;
  sector.Sector_X = 2;
  // A negative coordinate shows that the sign survives the packet.
  sector.Sector_Y = -1;
  sector.Items.resize(2);
  DeathSummaryPacket death;
  death.DeathTime = 95;
  death.AttackerName = "Second Viking";
  GameLogPacket log;
  log.PlayerName = "Second Viking";
  log.Player2Name = name;
  log.LogType = GameLogType::Death;
  // The number selects the kind of message: 1 a sector's collectables, 2 a death summary, 3 a log
  // entry.
  gameServer.SendCommandEvent(*ours, 1, sector.ToBytes());
  gameServer.SendCommandEvent(*ours, 2, death.ToBytes());
  gameServer.SendCommandEvent(*ours, 3, log.ToBytes());
  ASSERT_TRUE(Pump([&] { return match->calls.size() == 3; })) << match->calls.size();
  // The calls must arrive in the order sent.
  EXPECT_EQ(match->calls, (std::vector<std::string>{"sector 2,-1 with 2", "death after 95 by Second Viking",
                                                    "log Second Viking/" + name + "/1"}));

  // The server ends the session: the button leads back to the menu, the root stays open.
  gameServer.Runtime().Disconnect(**ours);
  ASSERT_TRUE(OverlayShows("Disconnected from GS [Retry]"));
  overlay->Press();
  ASSERT_TRUE(Pump([] { return engine::SceneManager::ActiveSceneName() == "Client"; }));
  EXPECT_FALSE(PlayerAccount::Instance()->IsInGame());
  EXPECT_EQ(ConnectionToGameServer::Runtime(), nullptr);
  // Another half second of frames, in which a dropped root connection or a second login would show
  // up in the checks below.
  Pump([] { return false; }, 0.5);
  EXPECT_TRUE(DynamicZull::Root().Connection->IsConnected());
  EXPECT_EQ(root.Logins().size(), 1u);
  EXPECT_EQ(overlay->Last(), "hide");
  EXPECT_NE(ConnectionToGameServer::Instance(), nullptr) << "the menu has its connection object again";
}

}  // namespace
}  // namespace Vellgard::match_entry
