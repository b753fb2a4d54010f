#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <any>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/network/root_master_server/zull_root_connection.h"
#include "match_entry_fixture.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "tessel/zull/zull_event_names.h"
#include "tessel/zull/zull_security.h"

namespace Vellgard::match_entry {
namespace {

// A UDP port that is bound for the whole run and never answers, so no game server of a test
// running beside this one can take it.
int SilentUdpPort() {
  // The lambda runs once, on first use, and the socket stays open so that the port remains taken.
  // Binding to port 0 lets the system pick a free one, getsockname reads it back, and ntohs turns
  // it into host byte order. A result of 0 means that a call failed.
  static const int port = [] {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return 0;
    return static_cast<int>(ntohs(address.sin_port));
  }();
  return port;
}

using Kind = engine::Console::Kind;
using Tessel::Networking::ResponseStatus;

// One way into a match that fails: what is arranged, the overlay it ends with (its button
// leads back to the menu), and the lines logged on the way and on the button.
struct EntryFailure {
  // Also becomes part of the test's name, so it must be unique and free of spaces and punctuation.
  const char* name;
  bool logIn;
  // Runs after the login, if there is one, and before the room request, so a row can spoil the
  // later steps without disturbing the login.
  std::function<void(MatchEntry&)> arrange;
  std::string overlay;
  // Looked up before the button is pressed, while loggedOnButton is looked up afterwards.
  std::vector<std::pair<Kind, std::string>> logged;
  std::vector<std::pair<Kind, std::string>> loggedOnButton = {};
  // Text expected in the package's dialog window; when left out, the window must stay closed.
  std::string dialog = {};
  // Engine seconds per pumped frame. The time-out row uses 1.0, so each frame moves engine time
  // thirty times as far as the default.
  double frame = 1.0 / 30;
};

// GoogleTest finds this by argument lookup and prints the row's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const EntryFailure& row, std::ostream* os) { *os << row.name; }

class MatchEntryFailure : public MatchEntry, public testing::WithParamInterface<EntryFailure> {};

// Sets what the root server will say to the next request for a game server; with silent it does
// not answer at all.
void GameServerAnswers(MatchEntry& t, ResponseStatus status, std::string text, bool silent = false) {
  support::StandInRootServer::GameServerReply reply;
  reply.Status = status;
  reply.FailureText = std::move(text);
  reply.Silent = silent;
  t.root.SetGameServerReply(reply);
}

// The root server hands out this room key as usual, so the refusal comes only when the client
// presents the token to the game server.
void RoomKeyToken(MatchEntry& t, const char* token) {
  support::StandInRootServer::GameServerReply reply;
  reply.Key.SceneID = 1;
  reply.Key.Token = token;
  reply.Key.RoomID = 7;
  reply.Key.SecretKey = "";
  t.root.SetGameServerReply(reply);
}

// Sets the second answer of the way in, the room's address. The port is irrelevant when access is
// refused, so that row passes 0.
void AccessTo(MatchEntry& t, bool granted, std::uint16_t port, std::string address = "127.0.0.1") {
  support::StandInRootServer::RoomAccessReply access;
  access.Granted = granted;
  access.Access.RoomIp = std::move(address);
  access.Access.RoomPort = port;
  access.Access.RoomId = 7;
  t.root.SetRoomAccessReply(access);
}

const EntryFailure kFailures[] = {
    {"NotLoggedIn",
     false,
     [](MatchEntry&) {},
     "User not logged in [Retry]",
     {{Kind::Error, "[NETWORK_DATA] User not logged in"}}},
    {"NoAesKey",
     true,
     [](MatchEntry& t) {
       // The login already has a key for this socket. A new ZullSecurity object starts without it,
       // so the room request needs another exchange, which the root server now refuses.
       t.root.RefuseKeyExchanges();
       const auto& socket = DynamicZull::Root().Connection;
       t.requests->SetConnection(std::make_shared<ZullRootConnection>(
           socket, std::make_shared<Tessel::MasterServer::ZullSecurity>(socket)));
     },
     "Failed to get game server due to security issues [Retry]",
     {{Kind::Error, "[NETWORK_DATA] Failed to get game server due to security issues"}}},
    {"FailureStatus",
     true,
     [](MatchEntry& t) { GameServerAnswers(t, ResponseStatus::Failed, "No free server"); },
     "No free server [Retry]",
     {{Kind::Error, "[NETWORK_DATA] Special Error: 'No free server'"}},
     {{Kind::Error, "Unable to get in a game server"}}},
    // A failure without a text: the log shows the message's text form.
    {"FailureWithoutText",
     true,
     [](MatchEntry& t) { GameServerAnswers(t, ResponseStatus::Failed, ""); },
     " [Retry]",
     {{Kind::Error, "[NETWORK_DATA] Special Error: 'IncommingMessage'"}},
     {{Kind::Error, "Unable to get in a game server"}}},
    // The request is never answered: after the peer's time-out the overlay shows its text.
    {"TimeOut",
     true,
     [](MatchEntry& t) { GameServerAnswers(t, ResponseStatus::Success, "", true); },
     "Time out [Retry]",
     {{Kind::Error, "[NETWORK_DATA] Special Error: 'Time out'"}},
     {{Kind::Error, "Unable to get in a game server"}},
     "",
     1.0},
    {"UnreadableRoomKey",
     true,
     [](MatchEntry& t) {
       // The key is sent in plain form where the client expects an encrypted one, so reading it
       // fails although the request itself succeeded.
       support::StandInRootServer::GameServerReply reply;
       reply.Key.Token = "one-time";
       reply.Key.SecretKey = "";
       reply.Unencrypted = true;
       t.root.SetGameServerReply(reply);
     },
     "Invalid response from the server [Retry]",
     {{Kind::Error, "[NETWORK_DATA] Unreadable room key"}}},
    {"RoomAccessRefused",
     true,
     [](MatchEntry& t) { AccessTo(t, false, 0); },
     "Room is full [Retry]",
     {},
     {},
     "Room is full"},
    {"NoRoomConnector",
     true,
     [](MatchEntry&) {
       // Room access is still granted, but the object that would act on it no longer exists.
       engine::DestroyImmediate(Tessel::MasterServer::RoomConnector::Instance()->gameObject());
     },
     "Failed to connect to game server. No Game Connector was found in the scene [Retry]",
     {{Kind::Error, "Failed to connect to game server. No Game Connector was found in the scene"}}},
    {"ConnectFailed",
     true,
     [](MatchEntry& t) {
       // Shortens the connection attempt to 0.3 seconds, well inside the ten the test waits for
       // the overlay.
       ConnectionToGameServer::Instance()->settings.ConnectTimeoutMs = 300;
       AccessTo(t, true, SilentUdpPort());
     },
     "Unable to connect to gameserver [Retry]",
     {{Kind::Error, "Unable to connect to gameserver"},
      {Kind::Error, "Connect failed"},
      {Kind::Info, "Unable to connect to a session"}}},
    {"NoIPv4Address",
     true,
     [](MatchEntry& t) { AccessTo(t, true, 7777, "game.example"); },
     "Unable to connect to gameserver [Retry]",
     {{Kind::Error, "[NETWORK_GS] Not a game server endpoint: game.example:7777"}}},
    {"TokenRefused",
     true,
     [](MatchEntry& t) { RoomKeyToken(t, "spent"); },
     "Connection refused by game server [Retry]",
     {{Kind::Error, "Connection refused"}}},
};

TEST_P(MatchEntryFailure, EndsWithItsTextAndAButtonBackToTheMenu) {
  const EntryFailure& row = GetParam();
  // The package's own dialog window shows the failure.
  const auto windows = Tessel::MasterServer::ZullUiTemplate::Build();
  if (row.logIn) {
    // An ASSERT inside LogIn leaves only LogIn, so this wrapper is needed to stop the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(LogIn());
  }
  row.arrange(*this);
  requests->RequestRooms();
  // On a mismatch the message shows the last overlay text that was recorded.
  EXPECT_TRUE(OverlayShows(row.overlay, 10, row.frame)) << overlay->Last();
  for (const auto& [kind, text] : row.logged) EXPECT_TRUE(Logged(kind, text)) << text;
  const auto& dialog = *windows.dialogBox;
  EXPECT_EQ(dialog.gameObject().activeSelf(), !row.dialog.empty());
  if (!row.dialog.empty()) {
    EXPECT_EQ(dialog.Text->text(), row.dialog);
  }
  // A failed entry must not leave the account marked as playing.
  EXPECT_FALSE(PlayerAccount::Instance()->IsInGame());

  overlay->Press();
  EXPECT_EQ(overlay->Last(), "hide");
  for (const auto& [kind, text] : row.loggedOnButton) EXPECT_TRUE(Logged(kind, text)) << text;
  // The condition never holds, so this waits the full 0.2 seconds and gives a late overlay or
  // scene change the chance to appear.
  Pump([] { return false; }, 0.2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Client");
  EXPECT_EQ(overlay->Last(), "hide") << "nothing comes back after the button";
  // The return to the menu may already have destroyed the canvas, in which case the Ref is null.
  // Otherwise it is removed here, so that its windows do not stay behind for the next row.
  if (auto* canvas = windows.canvas.Get()) engine::DestroyImmediate(&canvas->gameObject());
}

// The generator names each case after its row, so a failure reads as NoAesKey or TimeOut rather
// than as an index.
INSTANTIATE_TEST_SUITE_P(EveryRow, MatchEntryFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// What a game-server disconnection shows depends on where the player is.
struct Disconnection {
  const char* name;
  // Ends the connection, from the server's side or the client's, while the player is in the match.
  std::function<void(MatchEntry&)> act;
  std::vector<std::string> overlay;  // every change after the act
  // Whether the log must contain the line about the dying manager; false means that it must be
  // absent.
  bool dyingLine;
};

const Disconnection kDisconnections[] = {
    {"DuringAMatch",
     [](MatchEntry& t) { t.gameServer.Runtime().Disconnect(*t.gameServer.Connections().front()); },
     {"Disconnected from GS [Retry]"},
     false},
    {"WhileTheDeathScreenIsUp",
     [](MatchEntry& t) {
       // Set before the disconnection, because the client looks at it when the connection drops.
       // With the death screen up, the overlay is left alone.
       t.screens->deathScreen = true;
       t.gameServer.Runtime().Disconnect(*t.gameServer.Connections().front());
     },
     {},
     true},
    // Leaving clears IsInGame before it disconnects.
    {"WhenLeaving",
     [](MatchEntry&) { PlayerAccount::Instance()->RestartGame(); },
     {"Loading menu", "hide"},
     false},
};

class MatchDisconnection : public MatchEntry {};

TEST_F(MatchDisconnection, Rows) {
  for (const Disconnection& row : kDisconnections) {
    SCOPED_TRACE(row.name);
    // The death-screen row leaves this set, so it is cleared before each round.
    screens->deathScreen = false;
    // Rows share the login; it is repeated only when the previous round left no player data.
    if (PlayerAccount::Instance()->PlayerData() == nullptr) {
      ASSERT_NO_FATAL_FAILURE(LogIn());
    }
    // Lines of the previous row would otherwise satisfy this row's log check, or break it where
    // the line must be absent.
    console.lines.clear();
    overlay->shown.clear();
    requests->RequestRooms();
    ASSERT_TRUE(OverlayShows("Waiting for other vikings")) << overlay->Last();
    // The rows disconnect the front connection, so there must be exactly one.
    ASSERT_EQ(gameServer.Connections().size(), 1u);
    // Cleared a second time, so that the comparison below covers what the act itself caused and
    // not the way into the match.
    overlay->shown.clear();
    row.act(*this);
    // Either a missing runtime or an unconnected one counts as disconnected; null is tested first
    // because the second test dereferences it.
    Pump([&] {
      return ConnectionToGameServer::Runtime() == nullptr ||
             !ConnectionToGameServer::Runtime()->IsConnected();
    });
    // Some more frames, so that overlay changes arriving after the disconnection are in the list
    // before it is compared.
    Pump([] { return false; }, 0.2);
    // The whole sequence is compared, so an extra or repeated change fails too.
    EXPECT_EQ(overlay->shown, row.overlay);
    EXPECT_EQ(Logged(Kind::Info, "Disconnected but already in dying manager."), row.dyingLine);
    // Back to the menu for the next row, as the button would do.
    if (PlayerAccount::Instance()->IsInGame() || engine::SceneManager::ActiveSceneName() != "Client") {
      // Skipped when the act already brought the player back to the menu, as leaving does.
      PlayerAccount::Instance()->RestartGame();
    }
    ASSERT_TRUE(Pump([] { return engine::SceneManager::ActiveSceneName() == "Client"; }));
    // The server may notice the end later than the client. Starting the next row earlier could
    // leave two connections and fail its check for one.
    ASSERT_TRUE(Pump([&] { return gameServer.Connections().empty(); }));
  }
}

}  // namespace
}  // namespace Vellgard::match_entry
