/*
 * Connects bare clients to a StandInGameServer over local sockets and checks who is admitted and
 * how a match reaches a player. A Peer records what its listener callbacks are told, and the
 * fixture's StepUntil drives clients and server in turn on one thread until a condition holds or
 * time runs out. Nothing advances outside those steps, so a test has to step after queueing input
 * or changing the server's state before it looks for the effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/network/game_server/death_summary_packet.h"
#include "game/network/game_server/game_log_packet.h"
#include "game/player/game_actions/game_action_enums.h"
#include "game/player/player_controller.h"
#include "replication/client.h"
#include "schema/controller_command.h"
#include "schema/game_server_command_event.h"
#include "schema/global_event_listener.h"
#include "schema/player_data_token.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_scenes.h"
#include "support/game_server/stand_in_game_server.h"

namespace testsupport {
namespace {

using Vellgard::ReplicationEntityIds;

// A bare player over the real replication layer: what it was told and what it controls.
class Peer : public Vellgard::GlobalEventListener {
 public:
  // Scene table, token class and entity templates are registered before Start and Connect, so they
  // are in place when the first messages arrive.
  explicit Peer(std::uint16_t port, const std::string& ticket,
                const std::string& userId = "5f1b2c3d4e5f60718293a4b5") {
    runtime.SetSceneTable(Vellgard::ReplicationScenes::Table());
    // There is no scene to load here, so the loader reports completion at once.
    runtime.SetSceneLoader([this](const std::string&) { runtime.SceneLoadDone(); });
    runtime.RegisterTokenClass<Vellgard::PlayerDataToken>(Vellgard::PlayerDataToken::kClassName);
    for (int id : {ReplicationEntityIds::PlayerControllerServerEntity, ReplicationEntityIds::Leaderboard})
      runtime.Templates().Register(id, [](replication::Vector3, replication::Quaternion) {
        return std::make_unique<replication::BasicEntityObject>();
      });
    runtime.Start();
    runtime.Connect({"127.0.0.1", port},
                    std::make_unique<Vellgard::PlayerDataToken>("Ragnar", userId, ticket));
  }
  // Shuts the client down while the members its callbacks write to still exist.
  ~Peer() override { runtime.Shutdown(); }

  void Connected(replication::Connection&) override { outcome = "admitted"; }
  void ConnectRefused(const replication::Endpoint&, const replication::ProtocolToken*,
                      const std::string& why) override {
    // Shares the field with admission, so a non-empty outcome means that the server has answered
    // either way.
    outcome = why;
  }
  // Keeps every code in order of arrival, but just the latest death summary and log line; a later
  // one overwrites the earlier.
  void OnEvent(Vellgard::GameServerCommandEvent& event) override {
    codes.push_back(event.MessageCode());
    if (event.MessageCode() == 2) Tessel::Networking::SerializablePacket::FromBytes(event.BinaryData, death);
    if (event.MessageCode() == 3) Tessel::Networking::SerializablePacket::FromBytes(event.BinaryData, log);
  }
  // Finds the entity this client controls, or null before control is given and after it is taken
  // away.
  replication::Entity* Own() {
    for (auto* e : runtime.Entities())
      if (e->HasControl()) return e;
    return nullptr;
  }

  replication::Client runtime;
  std::string outcome;
  std::vector<int> codes;
  Vellgard::DeathSummaryPacket death;
  Vellgard::GameLogPacket log;
};

class StandInServer : public testing::Test {
 protected:
  static constexpr const char* kKey = "room key";

  StandInServer() {
    StandInGameServer::Options options;
    // Tests issue their tickets with this same key, which is what makes them acceptable to the
    // server.
    options.Tickets.emplace(kKey);
    options.Bots = 2;
    server = std::make_unique<StandInGameServer>(std::move(options));
  }

  std::shared_ptr<Peer> Join(const std::string& ticket,
                             const std::string& userId = "5f1b2c3d4e5f60718293a4b5") {
    auto peer = std::make_shared<Peer>(server->Port(), ticket, userId);
    // Comes before the first step, which StepUntil makes, so the answer to the connection is not
    // missed.
    peer->runtime.AddListener(peer);
    EXPECT_TRUE(StepUntil([&] { return !peer->outcome.empty(); }, {peer}));
    return peer;
  }

  // Steps at least once with a positive time limit, so a condition that is already true gives
  // exactly one round, and one that is never true simply lets the given time pass. The test of
  // movement uses both.
  bool StepUntil(const std::function<bool()>& done, const std::vector<std::shared_ptr<Peer>>& peers,
                 double seconds = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      for (const auto& p : peers) p->runtime.Step();
      server->Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  std::unique_ptr<StandInGameServer> server;
};

TEST_F(StandInServer, ARootTicketAdmitsOnceAndNothingElseGetsIn) {
  const std::string ticket = support::RoomTicket(kKey).Issue();
  auto first = Join(ticket);
  EXPECT_EQ(first->outcome, "admitted");
  struct Case {
    const char* Name;
    std::string Ticket;
    std::string UserId = "5f1b2c3d4e5f60718293a4b5";
  };
  // The first peer stays connected through these attempts, so the single connection counted at the
  // end is its own.
  for (const Case& c : {Case{"Spent", ticket}, Case{"Forged", "00112233." + std::string(64, 'a')},
                        Case{"OtherKey", support::RoomTicket("another key").Issue()}, Case{"Empty", ""},
                        Case{"NoUser", support::RoomTicket(kKey).Issue(), ""}}) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Join(c.Ticket, c.UserId)->outcome, "Invalid token");
  }
  EXPECT_EQ(server->Runtime().Connections().size(), 1u);
}

TEST_F(StandInServer, ThePlayersCommandsMoveItAndItsDeathEndsItsControlWithASummary) {
  auto peer = Join(support::RoomTicket(kKey).Issue());
  ASSERT_TRUE(
      StepUntil([&] { return peer->Own() != nullptr && peer->runtime.Entities().size() >= 3; }, {peer}));
  auto* connection = server->Runtime().Connections().at(0);
  MatchRules::Fighter* me = server->FighterOf(*connection);
  ASSERT_NE(me, nullptr);
  const int id = me->Id;
  // Copied before any input, since the distance walked is measured from it. It also sets where the
  // bots go: 20 units from the centre, opposite the player. A start of (3, 4) has length 5 and
  // gives the factor -4, so (-12, -16). A player exactly at the centre has no opposite direction,
  // and dividing by its length of zero must be avoided.
  const engine::Vector2 start = me->Position;
  // The bots, grown by their fights, are sent to the far side so that only the map hurts.
  for (const auto& f : server->Rules().Fighters())
    if (f.Bot)
      server->Rules().Find(f.Id)->Position =
          start.magnitude() > 0 ? start * (-20 / start.magnitude()) : engine::Vector2(-20, 0);
  // Fifteen commands make up the half second expected below, one queued per round of stepping. The
  // direction points along -y, which is why y falls and the heading is 270.
  for (int i = 0; i < 15; ++i) {
    auto command = Vellgard::ControllerCommand::Create();
    command->Input().SetMouseDirection({0.0F, -1.0F, 0.0F});
    command->Input().SetIsMoving(true);
    peer->Own()->QueueInput(std::move(command));
    StepUntil([] { return true; }, {peer});
  }
  // Gives the server time to run commands that are still on their way.
  StepUntil([] { return false; }, {peer}, 0.2);
  auto* moved = server->Rules().Find(id);
  EXPECT_NEAR(start.y - moved->Position.y, Vellgard::PlayerController::DEFAULT_SPEED / 2, 0.6F)
      << "half a second at full speed";
  EXPECT_NEAR(moved->Heading, 270.0F, 0.01F);

  // Killed by the map: the player's client gets the summary, a kill line, and loses control.
  moved->HP = 1;
  // Two units beyond the island's edge, where the water takes the last hit point.
  moved->Position = {MatchRules::kIslandRadius + 2, 0};
  // Looks through all codes received, since other events may come after the wanted one.
  auto got = [&](int code) {
    return std::find(peer->codes.begin(), peer->codes.end(), code) != peer->codes.end();
  };
  // Loss of control, summary and kill line may arrive in different steps, so the wait covers all
  // three.
  ASSERT_TRUE(StepUntil(
      [&] { return peer->Own() == nullptr && got(2) && peer->log.LogType == Vellgard::GameLogType::Death; },
      {peer}));
  EXPECT_EQ(server->DeathSummariesSent(), 1);
  EXPECT_EQ(peer->death.KillingBlueprint, static_cast<int>(Vellgard::SPECIAL_BLUEPRINT_ID::WATER));
  EXPECT_EQ(peer->log.Player2Name, "Ragnar");
  EXPECT_EQ(peer->log.LogType, Vellgard::GameLogType::Death);
  EXPECT_EQ(peer->Own(), nullptr);
  EXPECT_TRUE(got(1)) << "no collectable sector";
}

}  // namespace
}  // namespace testsupport
