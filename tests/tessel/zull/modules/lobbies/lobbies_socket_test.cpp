#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/socket_fixture.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/authentication/packets/int_pair_packet.h"
#include "tessel/zull/modules/authentication/packets/string_pair_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_join_team_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_prop_change_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_properties_set_packet.h"
#include "tessel/zull/modules/lobbies/zull_lobbies_client.h"
#include "tessel/zull/modules/lobbies/zull_lobbies_server.h"
#include "tessel/zull/modules/rooms/packet_bytes.h"
#include "tessel/zull/modules/rooms/zull_rooms_client.h"

namespace Tessel::MasterServer {
namespace {

using Networking::BasePeer;
using Networking::IIncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::SerializationExtensions;
using Networking::StringDictionary;
using Networking::ZullOpCodes;
using MessagePtr = std::shared_ptr<IIncommingMessage>;

// Writes every change it is told as one line.
class Recorder final : public ILobbyListener {
 public:
  void Initialize(const std::shared_ptr<JoinedLobby>& lobby) override {
    lines.push_back("init " + *lobby->LobbyName());
  }
  void OnMemberPropertyChanged(const std::shared_ptr<LobbyMemberData>& member, const std::string& property,
                               const std::string& value) override {
    lines.push_back("member " + member->Username + " " + property + "=" + value);
  }
  void OnMemberJoined(const std::shared_ptr<LobbyMemberData>& member) override {
    lines.push_back("joined " + member->Username);
  }
  void OnMemberLeft(const std::shared_ptr<LobbyMemberData>& member) override {
    lines.push_back("left " + member->Username);
  }
  void OnLobbyLeft() override { lines.push_back("lobby left"); }
  void OnChatMessageReceived(const LobbyChatPacket& packet) override {
    lines.push_back("chat " + packet.Sender + ": " + packet.Message);
  }
  void OnLobbyPropertyChanged(const std::string& property, const std::string& value) override {
    lines.push_back("lobby " + property + "=" + value);
  }
  void OnMasterChanged(const std::string& masterUsername) override {
    lines.push_back("master " + masterUsername);
  }
  void OnMemberReadyStatusChanged(const std::shared_ptr<LobbyMemberData>& member, bool isReady) override {
    lines.push_back("ready " + member->Username + (isReady ? " yes" : " no"));
  }
  void OnMemberTeamChanged(const std::shared_ptr<LobbyMemberData>& member,
                           const std::shared_ptr<LobbyTeamData>& team) override {
    lines.push_back("team " + member->Username + " " + team->Name);
  }
  void OnLobbyStatusTextChanged(const std::string& statusText) override {
    lines.push_back("status " + statusText);
  }
  void OnLobbyStateChange(LobbyState state) override {
    lines.push_back("state " + std::to_string(static_cast<int>(state)));
  }

  bool Saw(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::vector<std::string> lines;
};

struct Joined {
  std::shared_ptr<JoinedLobby> lobby;
  std::optional<std::string> error;
  bool called = false;
};

// A master whose lobbies keep member names only; its peers are named u1, u2, ... in the
// order they connect.
class LobbySockets : public support::SocketFixture {
 protected:
  void SetUp() override {
    server->Connected().AddPermanent([this](IPeer& peer) {
      auto* base = dynamic_cast<BasePeer*>(&peer);
      std::string name = "u" + std::to_string(peers.size() + 1);
      peers[name] = std::static_pointer_cast<BasePeer>(base->shared_from_this());
      peer.MessageReceived().AddPermanent([this, name](const MessagePtr& m) { OnMaster(name, m); });
    });
  }

  std::shared_ptr<ZullLobbiesClient> NewLobbies(std::shared_ptr<ZullRoomsClient> rooms = nullptr) {
    auto socket = Connected();
    EXPECT_TRUE(Pump([&] { return peers.size() == clients.size(); }));
    return std::make_shared<ZullLobbiesClient>(socket, rooms);
  }

  void Push(const std::string& to, int16_t opCode, const Networking::ISerializablePacket& packet) {
    peers[to]->SendMessage(opCode, packet);
  }
  void ToAll(int32_t lobby, int16_t opCode, const Networking::ISerializablePacket& packet) {
    for (const auto& name : members[lobby]) Push(name, opCode, packet);
  }

  std::shared_ptr<LobbyDataPacket> LobbyFor(int32_t id, const std::string& user) {
    auto data = std::make_shared<LobbyDataPacket>();
    data->LobbyId = id;
    data->LobbyName = "Lobby " + std::to_string(id);
    data->CurrentUserUsername = user;
    data->Controls.emplace();
    for (const auto& name : members[id]) {
      auto member = std::make_shared<LobbyMemberData>();
      member->Username = name;
      data->Players.Set(name, member);
    }
    for (const char* name : {"red", "blue"}) {
      auto team = std::make_shared<LobbyTeamData>();
      team->Name = name;
      data->Teams.Set(name, team);
    }
    return data;
  }

  void OnMaster(const std::string& name, const MessagePtr& m) {
    switch (m->OpCode()) {
      case ZullOpCodes::CreateLobby:
        createBodies.emplace_back(m->AsBytes().begin(), m->AsBytes().end());
        if (createFails) {
          m->Respond("no factory", ResponseStatus::Failed);
        } else {
          m->Respond(createdId, ResponseStatus::Success);
        }
        break;
      case ZullOpCodes::JoinLobby: {
        int32_t id = m->AsInt();
        if (id == 99) {
          m->Respond("No such lobby", ResponseStatus::Failed);
          break;
        }
        LobbyMemberData joined;
        joined.Username = name;
        ToAll(id, ZullOpCodes::LobbyMemberJoined, joined);
        members[id].push_back(name);
        m->Respond(*LobbyFor(id, name), ResponseStatus::Success);
        break;
      }
      case ZullOpCodes::LeaveLobby: {
        int32_t id = m->AsInt();
        std::erase(members[id], name);
        m->Respond(ResponseStatus::Success);
        peers[name]->SendMessage(ZullOpCodes::LeftLobby, id);
        for (const auto& other : members[id])
          peers[other]->SendMessage(ZullOpCodes::LobbyMemberLeft, name.c_str());
        break;
      }
      case ZullOpCodes::SetLobbyProperties: {
        LobbyPropertiesSetPacket set;
        m->Deserialize(set);
        for (const auto& [key, value] : *set.Properties) {
          StringPairPacket pair;
          pair.A = key;
          pair.B = value;
          ToAll(set.LobbyId, ZullOpCodes::LobbyPropertyChanged, pair);
        }
        m->Respond(ResponseStatus::Success);
        break;
      }
      case ZullOpCodes::SetMyLobbyProperties: {
        StringDictionary properties;
        SerializationExtensions::FromBytes(properties, m->AsBytes());
        for (const auto& [key, value] : properties) {
          LobbyMemberPropChangePacket change;
          change.LobbyId = 7;
          change.Username = name;
          change.Property = key;
          change.Value = value;
          ToAll(7, ZullOpCodes::LobbyMemberPropertyChanged, change);
        }
        m->Respond(ResponseStatus::Success);
        break;
      }
      case ZullOpCodes::LobbySetReady: {
        StringPairPacket pair;
        pair.A = name;
        pair.B = m->AsInt() == 1 ? "True" : "False";
        ToAll(7, ZullOpCodes::LobbyMemberReadyStatusChange, pair);
        m->Respond(ResponseStatus::Success);
        break;
      }
      case ZullOpCodes::JoinLobbyTeam: {
        StringPairPacket pair;
        pair.A = name;
        pair.B = Networking::SerializablePacket::FromBytes(m->AsBytes(), teamRequest).TeamName;
        ToAll(teamRequest.LobbyId, ZullOpCodes::LobbyMemberChangedTeam, pair);
        m->Respond(ResponseStatus::Success);
        break;
      }
      case ZullOpCodes::LobbySendChatMessage: {
        LobbyChatPacket chat;
        chat.Sender = name;
        chat.Message = m->AsString();
        ToAll(7, ZullOpCodes::LobbyChatMessage, chat);
        break;
      }
      case ZullOpCodes::LobbyStartGame:
        m->Respond("Only the game master can start the game", ResponseStatus::Unauthorized);
        break;
      case ZullOpCodes::GetLobbyRoomAccess: {
        RoomAccessPacket access;
        access.Token = "tok";
        access.RoomIp = "10.0.0.1";
        access.RoomPort = 9;
        m->Respond(access, ResponseStatus::Success);
        break;
      }
      case ZullOpCodes::GetLobbyMemberData: {
        IntPairPacket pair;
        m->Deserialize(pair);
        LobbyMemberData member;
        member.Username = "peer" + std::to_string(pair.B);
        member.Team = "of" + std::to_string(pair.A);
        m->Respond(member, ResponseStatus::Success);
        break;
      }
      case ZullOpCodes::GetLobbyInfo:
        if (m->AsInt() == 99) {
          m->Respond(ResponseStatus::Failed);
        } else {
          m->Respond(*LobbyFor(m->AsInt(), "server"), ResponseStatus::Success);
        }
        break;
      default:
        break;
    }
  }

  ZullLobbiesClient::JoinLobbyCallback Into(Joined& joined) {
    return [&joined](const std::shared_ptr<JoinedLobby>& lobby, const std::optional<std::string>& error) {
      joined = {lobby, error, true};
    };
  }

  std::map<std::string, std::shared_ptr<BasePeer>> peers;
  std::map<int32_t, std::vector<std::string>> members;
  std::vector<std::vector<uint8_t>> createBodies;
  LobbyJoinTeamPacket teamRequest;
  int32_t createdId = 7;
  bool createFails = false;
};

TEST_F(LobbySockets, TwoMembersSeeEachOthersChanges) {
  auto first = NewLobbies();
  auto second = NewLobbies();
  StringDictionary properties{{"name", "fun"}};
  Joined a;
  first->CreateAndJoin("deathmatch", properties, Into(a));
  ASSERT_TRUE(Pump([&] { return a.called; }));
  ASSERT_TRUE(a.lobby) << a.error.value_or("");
  // The factory id went into the caller's own dictionary, and out as the standalone form.
  EXPECT_EQ(properties, (StringDictionary{{"name", "fun"}, {"zull.lobbyFactory", "deathmatch"}}));
  ASSERT_EQ(createBodies.size(), 1u);
  EXPECT_EQ(createBodies[0],
            Testing::Bytes(
                Testing::Wire().I32(2).Str("name").Str("fun").Str("zull.lobbyFactory").Str("deathmatch")));
  EXPECT_EQ(first->LastJoinedLobby(), a.lobby);

  a.lobby->SetListener(nullptr);
  EXPECT_FALSE(a.lobby->Listener());
  auto firstSeen = std::make_shared<Recorder>();
  a.lobby->SetListener(firstSeen);
  EXPECT_EQ(firstSeen->lines, std::vector<std::string>{"init Lobby 7"});
  Joined b;
  second->JoinLobby(7, Into(b));
  ASSERT_TRUE(Pump([&] { return b.called && firstSeen->Saw("joined u2"); }));
  ASSERT_TRUE(b.lobby);
  auto secondSeen = std::make_shared<Recorder>();
  b.lobby->SetListener(secondSeen);
  EXPECT_EQ(b.lobby->Members().size(), 2u);
  EXPECT_EQ(a.lobby->Members().size(), 2u);

  bool propertySet = false;
  a.lobby->SetLobbyProperty("map", "forest",
                            [&](bool ok, const std::optional<std::string>&) { propertySet = ok; });
  b.lobby->SetReadyStatus(true);
  b.lobby->SetMyProperty("color", "red");
  b.lobby->JoinTeam("blue", [](bool, const std::optional<std::string>&) {});
  a.lobby->SendChatMessage("hi all");
  auto bothSaw = [&](const std::string& line) { return firstSeen->Saw(line) && secondSeen->Saw(line); };
  ASSERT_TRUE(Pump([&] {
    return propertySet && bothSaw("lobby map=forest") && bothSaw("ready u2 yes") &&
           bothSaw("member u2 color=red") && bothSaw("team u2 blue") && bothSaw("chat u1: hi all");
  }));
  // One dictionary behind both views.
  EXPECT_EQ(*a.lobby->Properties().Find("map"), "forest");
  EXPECT_EQ(&a.lobby->Properties(), &*a.lobby->Data()->LobbyProperties);
  for (const auto& lobby : {a.lobby, b.lobby}) {
    const auto& member = *lobby->Members().Find("u2");
    EXPECT_TRUE(member->IsReady);
    EXPECT_EQ(*member->Properties->Find("color"), "red");
    EXPECT_EQ(member->Team, "blue");
  }

  bool left = false;
  b.lobby->Leave([&] { left = true; });
  ASSERT_TRUE(Pump([&] { return left && secondSeen->Saw("lobby left") && firstSeen->Saw("left u2"); }));
  EXPECT_TRUE(b.lobby->HasLeft());
  EXPECT_FALSE(a.lobby->HasLeft());
  // Gone from the member list of the one who stays.
  EXPECT_FALSE(a.lobby->Members().ContainsKey("u2"));

  // The lobby does not keep its listener: a gone window is simply not told.
  firstSeen.reset();
  a.lobby->SendChatMessage("anyone?");
  Pump([] { return false; }, 0.2);
  EXPECT_FALSE(a.lobby->Listener());
}

TEST_F(LobbySockets, PushedMessagesReachTheLobbyTheyNameOrTheLatestJoin) {
  auto lobbies = NewLobbies();
  int joinedEvents = 0;
  lobbies->LobbyJoined().AddPermanent([&](const std::shared_ptr<JoinedLobby>&) { ++joinedEvents; });
  Joined seven, eight, again;
  lobbies->JoinLobby(7, Into(seven));
  ASSERT_TRUE(Pump([&] { return seven.called; }));
  lobbies->JoinLobby(8, Into(eight));
  ASSERT_TRUE(Pump([&] { return eight.called; }));
  ASSERT_TRUE(seven.lobby && eight.lobby);

  LobbyMemberPropChangePacket change;
  change.LobbyId = 7;
  change.Username = "u1";
  change.Property = "p";
  change.Value = "seven";
  Push("u1", ZullOpCodes::LobbyMemberPropertyChanged, change);
  peers["u1"]->SendMessage(ZullOpCodes::LobbyStatusTextChange, "to eight");
  ASSERT_TRUE(Pump([&] { return eight.lobby->Data()->StatusText == "to eight"; }));
  EXPECT_EQ(*(*seven.lobby->Members().Find("u1"))->Properties->Find("p"), "seven");
  EXPECT_FALSE((*eight.lobby->Members().Find("u1"))->Properties->ContainsKey("p"));
  EXPECT_EQ(seven.lobby->Data()->StatusText, "");

  // A second join of a known lobby gives the same object and makes it the current one.
  lobbies->JoinLobby(7, Into(again));
  ASSERT_TRUE(Pump([&] { return again.called; }));
  EXPECT_EQ(again.lobby, seven.lobby);
  EXPECT_EQ(joinedEvents, 2);
  EXPECT_EQ(lobbies->LastJoinedLobby(), eight.lobby);
  peers["u1"]->SendMessage(ZullOpCodes::LobbyMasterChange, "u1");
  ASSERT_TRUE(Pump([&] { return seven.lobby->Data()->GameMaster == "u1"; }));
  EXPECT_EQ(eight.lobby->Data()->GameMaster, "");

  // A ready text that is no boolean changes nothing and the connection goes on.
  StringPairPacket ready;
  ready.A = "u1";
  ready.B = "maybe";
  Push("u1", ZullOpCodes::LobbyMemberReadyStatusChange, ready);
  ready.B = " TRUE ";
  Push("u1", ZullOpCodes::LobbyMemberReadyStatusChange, ready);
  ASSERT_TRUE(Pump([&] { return (*seven.lobby->Members().Find("u1"))->IsReady; }));

  peers["u1"]->SendMessage(ZullOpCodes::LeftLobby, 8);
  ASSERT_TRUE(Pump([&] { return eight.lobby->HasLeft(); }));
  EXPECT_FALSE(seven.lobby->HasLeft());
  peers["u1"]->SendMessage(ZullOpCodes::LeftLobby, 7);
  peers["u1"]->SendMessage(ZullOpCodes::LobbyStatusTextChange, "nobody");
  ASSERT_TRUE(Pump([&] { return seven.lobby->HasLeft(); }));
  Pump([] { return false; }, 0.2);
  EXPECT_EQ(seven.lobby->Data()->StatusText, "");
  EXPECT_EQ(eight.lobby->Data()->StatusText, "to eight");
}

TEST_F(LobbySockets, FailuresReachTheCallbacksWithTheirTexts) {
  auto lobbies = NewLobbies();
  Joined unknown, created, joinFails;
  lobbies->JoinLobby(99, Into(unknown));
  StringDictionary properties;
  createFails = true;
  lobbies->CreateAndJoin("f", properties, Into(created));
  ASSERT_TRUE(Pump([&] { return unknown.called && created.called; }));
  createFails = false;
  createdId = 99;
  lobbies->CreateAndJoin("f", properties, Into(joinFails));
  std::optional<std::string> startError;
  lobbies->StartGame([&](bool, const std::optional<std::string>& e) { startError = e; },
                     lobbies->Connection());
  ASSERT_TRUE(Pump([&] { return joinFails.called && startError; }));
  EXPECT_EQ(unknown.error, "No such lobby");
  EXPECT_EQ(created.error, "Failed to create lobby: no factory");
  EXPECT_EQ(joinFails.error, "Failed to join the lobby: No such lobby");
  EXPECT_FALSE(unknown.lobby || created.lobby || joinFails.lobby);
  EXPECT_EQ(startError, "Only the game master can start the game");
  EXPECT_FALSE(lobbies->LastJoinedLobby());

  auto offline = std::make_shared<ZullLobbiesClient>(NewClient());
  std::vector<std::string> texts;
  offline->CreateLobby("f", properties, [&](std::optional<int32_t> id, const std::optional<std::string>& e) {
    texts.push_back(id ? "id" : *e);
  });
  offline->SetReadyStatus(
      true, [&](bool ok, const std::optional<std::string>& e) { texts.push_back(ok ? "ok" : *e); });
  offline->GetLobbyRoomAccess(
      {}, [&](const std::shared_ptr<RoomAccessPacket>& access, const std::optional<std::string>& e) {
        texts.push_back(access ? "access" : *e);
      });
  EXPECT_EQ(texts, (std::vector<std::string>{"Not connected", "Not connected", "Not connected"}));
}

TEST_F(LobbySockets, RoomAccessServerQueriesAndAGoneClient) {
  auto rooms = std::make_shared<ZullRoomsClient>(nullptr);
  auto lobbies = NewLobbies(rooms);
  Joined joined;
  lobbies->JoinLobby(7, Into(joined));
  ASSERT_TRUE(Pump([&] { return joined.called; }));
  ASSERT_TRUE(joined.lobby);
  std::shared_ptr<RoomAccessPacket> access;
  joined.lobby->GetLobbyRoomAccess(
      [&](const std::shared_ptr<RoomAccessPacket>& a, const std::optional<std::string>&) { access = a; });
  ZullLobbiesServer server(lobbies->Connection());
  std::shared_ptr<LobbyMemberData> member;
  std::shared_ptr<LobbyDataPacket> info;
  std::optional<std::string> infoError;
  server.GetMemberData(
      7, 3,
      [&](const std::shared_ptr<LobbyMemberData>& m, const std::optional<std::string>&) { member = m; });
  server.GetLobbyInfo(
      7, [&](const std::shared_ptr<LobbyDataPacket>& i, const std::optional<std::string>&) { info = i; });
  server.GetLobbyInfo(99, [&](const std::shared_ptr<LobbyDataPacket>&, const std::optional<std::string>& e) {
    infoError = e;
  });
  ASSERT_TRUE(Pump([&] { return access && member && info && infoError; }));
  EXPECT_EQ(access->Token, "tok");
  EXPECT_EQ(rooms->LastReceivedAccess(), access);
  EXPECT_EQ(member->Username, "peer3");
  EXPECT_EQ(member->Team, "of7");
  EXPECT_EQ(info->LobbyId, 7);
  EXPECT_EQ(infoError, "Unknown error");

  // Once the client is gone its lobby's requests fail at once and pushes are dropped.
  auto lobby = joined.lobby;
  joined = {};
  lobbies.reset();
  std::optional<std::string> error;
  lobby->SetReadyStatus(true, [&](bool, const std::optional<std::string>& e) { error = e; });
  EXPECT_EQ(error, "Not connected");
  peers["u1"]->SendMessage(ZullOpCodes::LobbyStatusTextChange, "late");
  Pump([] { return false; }, 0.2);
  EXPECT_EQ(lobby->Data()->StatusText, "");
}

}  // namespace
}  // namespace Tessel::MasterServer
