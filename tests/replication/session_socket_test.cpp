/*
 * Runs client and server runtimes against each other over sockets and checks a session from
 * connect request to disconnect: tokens, refusals, scene loading, control and unwanted traffic.
 * Frames advance only while a test steps them, so fixture tests wait on a condition with
 * StepUntil, then use StepFrames to give an unwanted result time to show up. The evidence is
 * largely each client's log of callbacks, where an old entry stays and can satisfy a later wait.
 * RawPeer works below the runtime, so a test can send hand-made bytes or stop halfway through
 * connecting. The flood tests build their own server with tight limits and step every side in
 * their own loops.
 */
#include <enet/enet.h>

#include "match_fixture.h"
#include "replication/message_type.h"

namespace replication::testing {
namespace {

class Session : public MatchFixture {};

struct TokenCase {
  const char* Name;
  const char* Secret;
  bool Accepted;
};

class SessionToken : public MatchFixture, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(SessionToken, TokenDecidesAcceptOrRefuse) {
  // A returned string refuses the client and comes back in its log after "ConnectRefused=";
  // nullopt accepts. The pointer is tested first because a connect request can carry no token.
  Server.SetTokenCheck([](const testsupport::TestPlayerToken* token) -> std::optional<std::string> {
    if (token == nullptr || token->OneTimeToken != "secret") {
      return std::string("Invalid token");
    }
    return std::nullopt;
  });
  auto& peer = AddClient();
  peer.Connect(Server.Endpoint(), "Ragnar", GetParam().Secret);
  // Waiting for either outcome lets a wrong decision fail at the checks below instead of running
  // out the wait.
  ASSERT_TRUE(
      StepUntil([&] { return peer.Log.Has("Connected") || peer.Log.Has("ConnectRefused=Invalid token"); }));
  if (GetParam().Accepted) {
    EXPECT_EQ(Server.AcceptedUsers(), std::vector<std::string>{"Ragnar"});
    EXPECT_TRUE(peer.Runtime.IsConnected());
    EXPECT_TRUE(StepUntil([&] { return peer.Log.Has("Attached"); }));
  } else {
    EXPECT_TRUE(Server.AcceptedUsers().empty());
    EXPECT_FALSE(peer.Runtime.IsConnected());
    // The refusal is already in the log here. The extra frames give a late "Connected" or a stray
    // entity the chance to appear before their absence is checked.
    StepFrames(10);
    EXPECT_FALSE(peer.Log.Has("Connected"));
    EXPECT_TRUE(peer.Runtime.Entities().empty());
  }
}

// Name becomes the suffix of the test's name, so it must be unique and hold no spaces. "spent"
// differs from "secret", so that case takes the refusal branch.
INSTANTIATE_TEST_SUITE_P(Cases, SessionToken,
                         ::testing::Values(TokenCase{"RightToken", "secret", true},
                                           TokenCase{"WrongToken", "spent", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Session, ConnectFailsWhenNobodyAnswers) {
  RuntimeSettings settings;
  // Kept short so that the failure arrives within the wait below.
  settings.ConnectTimeoutMs = 300;
  auto& peer = AddClient(settings);
  // A port where nothing listens: bind one, then close it.
  uint16_t port = 0;
  {
    Transport probe;
    // Port 0 lets the system pick a free port, which can be read only while the probe is open. The
    // inner block then closes the probe before the client connects.
    probe.Listen(0, 1);
    port = probe.BoundPort();
  }
  peer.Connect({"127.0.0.1", port}, "Ragnar");
  EXPECT_TRUE(StepUntil([&] { return peer.Log.Has("ConnectFailed"); }, 2000));
  EXPECT_FALSE(peer.Log.Has("Connected"));
}

TEST_F(Session, EntitiesWaitForTheSceneTheServerLoads) {
  auto& peer = AddClient();
  std::string loading;
  // The loader only records the name and never reports completion, which holds the client between
  // "SceneBegin" and "SceneDone" until the test calls SceneLoadDone.
  peer.Runtime.SetSceneLoader([&](const std::string& scene) { loading = scene; });
  peer.Connect(Server.Endpoint(), "Ragnar");
  ASSERT_TRUE(StepUntil([&] { return !loading.empty(); }));
  EXPECT_EQ(loading, "Valhalla");
  StepFrames(20);
  EXPECT_TRUE(peer.Log.Has("SceneBegin=Valhalla"));
  EXPECT_FALSE(peer.Log.Has("Attached")) << "nothing is made before the scene is in place";
  // "SceneDone" is logged inside this call, as no frame is stepped before the check. The entities
  // may take further frames, hence the wait.
  peer.Runtime.SceneLoadDone();
  EXPECT_TRUE(peer.Log.Has("SceneDone=Valhalla"));
  EXPECT_TRUE(StepUntil([&] { return peer.Log.Has("Attached"); }));
  EXPECT_EQ(peer.Pool->LastPosition, (Vector3{1.0F, 2.0F, 0.0F})) << "made where the server made it";
}

TEST_F(Session, DisconnectDetachesAndDestroysThroughThePool) {
  auto& leaving = Join("Leif");
  auto& staying = Join("Freya");
  // Two entities are Leif's player and Freya's own. Without this wait Leif could leave before
  // Freya's client has made his player, and there would be nothing to destroy.
  ASSERT_TRUE(StepUntil([&] { return staying.Runtime.Entities().size() == 2; }));
  EXPECT_EQ(staying.Pool->Made, 2);

  // The leaver cleans up within the call: its checks follow without a step in between.
  leaving.Runtime.Disconnect();
  EXPECT_TRUE(leaving.Log.Has("Detached"));
  EXPECT_TRUE(leaving.Log.Has("Disconnected"));
  // Compared with Made instead of a fixed number, since the wait above covers only the staying
  // client and the leaver may hold one or two entities by now.
  EXPECT_EQ(leaving.Pool->Destroyed, leaving.Pool->Made);
  EXPECT_TRUE(leaving.Runtime.Entities().empty());

  // The server destroys the leaver's player; the other client lets it go through its pool.
  EXPECT_TRUE(StepUntil([&] { return staying.Runtime.Entities().size() == 1; }));
  EXPECT_EQ(staying.Pool->Destroyed, 1);
  EXPECT_EQ(Server.Runtime().Entities().size(), 1U);
}

TEST_F(Session, ALostServerIsAnnouncedBeforeTheEntitiesDetach) {
  auto& peer = Join("Ragnar");
  ASSERT_TRUE(StepUntil([&] { return peer.Log.Has("ControlGained"); }));
  Server.Runtime().Disconnect(*Server.Runtime().Connections().front());
  ASSERT_TRUE(StepUntil([&] { return peer.Log.Has("Disconnected"); }));
  const auto& lines = peer.Log.Lines;
  // These iterators hold only while the log does not grow, so no frame may be stepped until the
  // searches are done.
  const auto disconnected = std::find(lines.begin(), lines.end(), "Disconnected");
  EXPECT_NE(std::find(disconnected, lines.end(), "Detached"), lines.end())
      << "the player is detached after the announcement";
  // A search that finds nothing returns its end, here the position of "Disconnected". With
  // "Detached" logged earlier it would return that earlier position and fail.
  EXPECT_EQ(std::find(lines.begin(), disconnected, "Detached"), disconnected);
  EXPECT_TRUE(peer.Runtime.Entities().empty());
}

TEST_F(Session, ControlIsGivenAndTakenByTheServer) {
  auto& peer = Join("Ragnar");
  ASSERT_TRUE(StepUntil([&] { return peer.Log.Has("ControlGained"); }));
  EXPECT_TRUE(peer.PlayerEntity()->HasControl());
  auto* connection = Server.Connections().at(0);
  Server.TakeControl(*connection);
  EXPECT_TRUE(StepUntil([&] { return peer.Log.Has("ControlLost"); }));
  EXPECT_FALSE(peer.PlayerEntity()->HasControl());
  Server.GiveControl(*connection);
  // Asks the entity, not the log: "ControlGained" is still there from the first grant and would
  // end the wait at once.
  EXPECT_TRUE(StepUntil([&] { return peer.PlayerEntity()->HasControl(); }));
}

// A bare ENet peer that speaks the protocol by hand.
class RawPeer {
 public:
  RawPeer() {
    enet_initialize();
    host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  }
  // The host owns its peers, so peer_ needs no release of its own. It has to go before ENet is
  // shut down.
  ~RawPeer() {
    enet_host_destroy(host_);
    enet_deinitialize();
  }
  // Only queues the request. Nothing leaves until Flush or Service runs, and the handshake
  // completes only through repeated Service calls.
  void Connect(uint16_t port) {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    peer_ = enet_host_connect(host_, &address, kChannelCount, 0);
  }
  // Sends what is queued (the connect request of the transport) without reading anything.
  void Flush() { enet_host_flush(host_); }
  // Use it only once connected is true, because ENet sends no data for a peer that is still
  // connecting. The bytes are copied into the packet, and the flush sends them without waiting for
  // the next Service.
  void Send(Channel channel, const std::vector<uint8_t>& bytes) {
    auto* packet = enet_packet_create(bytes.data(), bytes.size(),
                                      channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    enet_peer_send(peer_, static_cast<uint8_t>(channel), packet);
    enet_host_flush(host_);
  }
  // Services once; the first byte of each packet received on the reliable channel.
  void Service(std::vector<uint8_t>& reliableTypes) {
    ENetEvent e{};
    // A timeout of 0 never blocks, and the loop drains all pending events. The call also sends
    // acknowledgements, so a peer that is to stay connected must be serviced regularly.
    while (enet_host_service(host_, &e, 0) > 0) {
      if (e.type == ENET_EVENT_TYPE_CONNECT) {
        connected = true;
      } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
        // The length check protects the read of the first byte from an empty packet.
        if (e.channelID == 0 && e.packet->dataLength > 0) {
          reliableTypes.push_back(e.packet->data[0]);
        }
        // A received packet belongs to the receiver, so it is destroyed whichever channel it came
        // on.
        enet_packet_destroy(e.packet);
      }
    }
  }
  bool connected = false;

 private:
  ENetHost* host_;
  ENetPeer* peer_ = nullptr;
};

// Counts the global events raised on the server.
class ServerEvents : public Vellgard::GlobalEventListener {
 public:
  int received = 0;
  void OnEvent(Vellgard::GameServerCommandEvent&) override { ++received; }
};

TEST_F(Session, ServerIgnoresWhatClientsMayNotSend) {
  auto events = std::make_shared<ServerEvents>();
  Server.Runtime().AddListener(events);
  RawPeer raw;
  raw.Connect(Server.Port());
  std::vector<uint8_t> received;
  ASSERT_TRUE(StepUntil([&] {
    raw.Service(received);
    return raw.connected;
  }));
  // Connect with no token: magic, version 1, de-jitter 1, empty class name, empty token.
  raw.Send(Channel::Reliable, {0x01, 0x56, 0x47, 0x52, 0x50, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  // A created entity shows that the session is fully up. The packets below then come from an
  // accepted client and are not dropped merely for arriving too early.
  ASSERT_TRUE(StepUntil([&] {
    raw.Service(received);
    return std::find(received.begin(), received.end(), static_cast<uint8_t>(MessageType::CreateEntity)) !=
           received.end();
  }));
  ASSERT_EQ(received.front(), static_cast<uint8_t>(MessageType::Accept));
  const size_t entities = Server.Runtime().Entities().size();
  // A global event, an entity creation and a state packet from a client: all ignored.
  raw.Send(Channel::Reliable, {0x09, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00});
  raw.Send(Channel::Reliable, {0x05, 0x07, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00});
  raw.Send(Channel::State, {0x14, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00});
  raw.Send(Channel::State, {0x15, 0xFF});  // a truncated command packet
  StepFrames(20);
  raw.Service(received);
  EXPECT_EQ(Server.Runtime().Entities().size(), entities);
  // Still one connection: neither the forbidden messages nor the truncated one cost the client its
  // session.
  EXPECT_EQ(Server.Connections().size(), 1U);
  EXPECT_EQ(events->received, 0) << "a client's global event is not raised on the server";
}

// Peers that never finish connecting must not keep a client out: transport handshakes left
// half open from many sockets, and transport connections that never send a connect request,
// more than the server takes.
TEST(Flood, PeersThatNeverFinishConnectingLeaveRoomForAClient) {
  RuntimeSettings settings;
  settings.MaxConnections = 8;
  // Short beside the six seconds the client gets below, which leaves time for stalled peers to be
  // given up.
  settings.ConnectStepTimeoutMs = 400;
  testsupport::TestGameServer server(settings);
  server.Start();
  std::vector<std::unique_ptr<RawPeer>> halfOpen;
  std::vector<std::unique_ptr<RawPeer>> silent;
  std::vector<uint8_t> ignored;
  auto serviceSilent = [&] {
    for (auto& p : silent) {
      p->Service(ignored);
    }
  };
  // Twelve silent peers against a limit of 8. They are serviced, so their transport handshake can
  // complete, but they never send a connect request.
  for (int i = 0; i < 12; ++i) {
    silent.push_back(std::make_unique<RawPeer>());
    silent.back()->Connect(server.Port());
  }
  // These are flushed once and never serviced, so the server's handshake reply goes unanswered.
  for (int i = 0; i < 60; ++i) {
    halfOpen.push_back(std::make_unique<RawPeer>());
    halfOpen.back()->Connect(server.Port());
    halfOpen.back()->Flush();
  }
  for (int i = 0; i < 20; ++i) {
    server.Step();
    serviceSilent();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  ClientPeer client;
  client.Connect(server.Endpoint(), "Ragnar");
  const auto start = std::chrono::steady_clock::now();
  // Either outcome or six seconds ends the loop. The silent peers are still serviced, so they do
  // not free their places by going quiet at the transport level.
  while (!client.Log.Has("Connected") && !client.Log.Has("ConnectFailed") &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(6)) {
    server.Step();
    client.Runtime.Step();
    serviceSilent();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(client.Log.Has("Connected"));
  EXPECT_EQ(server.AcceptedUsers(), std::vector<std::string>{"Ragnar"});
}

TEST(Flood, ConnectRequestsBeyondMaxConnectionsAreRefused) {
  RuntimeSettings settings;
  settings.MaxConnections = 1;
  testsupport::TestGameServer server(settings);
  server.Start();
  ClientPeer first;
  ClientPeer second;
  first.Connect(server.Endpoint(), "Ragnar");
  // At most 600 rounds of at least 300 microseconds, so about 180 ms or more before giving up.
  for (int i = 0; i < 600 && !first.Log.Has("Connected"); ++i) {
    server.Step();
    first.Runtime.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  second.Connect(server.Endpoint(), "Lagertha");
  // The first client is stepped too, so that it keeps holding the only place. Any log line ends
  // the loop, and the exact comparison below then demands that it is the refusal.
  for (int i = 0; i < 600 && second.Log.Lines.empty(); ++i) {
    server.Step();
    first.Runtime.Step();
    second.Runtime.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  EXPECT_TRUE(first.Log.Has("Connected"));
  EXPECT_EQ(second.Log.Lines, std::vector<std::string>{"ConnectRefused=Server is full"});
}

// Made by every runtime that starts in its mode; counts the starts it saw.
class StartCounter : public GlobalListener {
 public:
  // Static because the runtime makes the listener through the registered factory and the test
  // never holds the instance.
  static inline int clientStarts = 0;
  void StartBegin() override {
    clientStarts += Runtime::Current() != nullptr && Runtime::Current()->IsClient() ? 1 : 0;
  }
};

TEST_F(Session, RuntimesMakeTheirRegisteredListenersWhenTheyStart) {
  // Registration outlasts the test, so a repeated run in the same process must not add a second
  // factory, which would count each client start twice.
  static bool registered = false;
  if (!registered) {
    Runtime::RegisterListenerType([] { return std::make_shared<StartCounter>(); }, ListenerMode::ClientOnly);
    registered = true;
  }
  StartCounter::clientStarts = 0;
  testsupport::TestGameServer otherServer;
  otherServer.Start();
  EXPECT_EQ(StartCounter::clientStarts, 0) << "not made on a server";
  auto& peer = AddClient();
  peer.Runtime.Start();
  EXPECT_EQ(StartCounter::clientStarts, 1);
}

TEST_F(Session, ConnectRequestCarriesTheTokenAsWritten) {
  enet_initialize();
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = 0;
  ENetHost* host = enet_host_create(&address, 1, kChannelCount, 0, 0);
  ASSERT_NE(host, nullptr);
  ENetAddress bound{};
  // The host was created with port 0, so the port the system chose has to be read from the socket.
  enet_socket_get_address(host->socket, &bound);
  auto& peer = AddClient();
  peer.Runtime.Start();
  peer.Runtime.Connect({"127.0.0.1", bound.port},
                       std::make_unique<testsupport::TestPlayerToken>("A", "B", "C"));
  std::vector<uint8_t> request;
  for (int i = 0; i < 500 && request.empty(); ++i) {
    peer.Runtime.Step();
    ENetEvent e{};
    while (enet_host_service(host, &e, 1) > 0) {
      if (e.type == ENET_EVENT_TYPE_RECEIVE) {
        // The bytes are copied out before the packet that holds them is destroyed.
        request.assign(e.packet->data, e.packet->data + e.packet->dataLength);
        enet_packet_destroy(e.packet);
      }
    }
  }
  enet_host_destroy(host);
  enet_deinitialize();
  // Lengths are little-endian. 0x0F 0x00 is 15, the letters of "PlayerDataToken"; 0x09 in four
  // bytes is 9, three strings of a two-byte length and one letter each.
  const std::vector<uint8_t> expected{
      0x01, 0x56, 0x47, 0x52, 0x50, 0x01, 0x01,                             // type, magic, version, delay
      0x0F, 0x00, 'P',  'l',  'a',  'y',  'e',  'r',  'D',  'a', 't', 'a',  // class name
      'T',  'o',  'k',  'e',  'n',  0x09, 0x00, 0x00, 0x00,                 // token length
      0x01, 0x00, 'A',  0x01, 0x00, 'B',  0x01, 0x00, 'C'};
  EXPECT_EQ(request, expected);
}

}  // namespace
}  // namespace replication::testing
