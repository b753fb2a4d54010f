#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/maps/scene_ids.h"
#include "match_rules.h"
#include "replication/server.h"
#include "support/room_ticket.h"

namespace testsupport {

// The game server of local runs and end-to-end tests: the match of MatchRules over the real
// replication layer. It accepts a connect token whose one-time token the stand-in root server
// issued (checked with the shared room key, each token once), makes a player entity for each
// accepted connection and gives it control, runs its commands, adds the bots, and sends what
// the rules decide: states, instructions, results, the top-five board, the hazard, collectable
// sectors, death summaries and game-log lines. Runs on the thread that calls Step, 30 times a
// second.
class StandInGameServer {
 public:
  // The top-five board counts at most this many players.
  static constexpr size_t kMaxPlayers = 30;

  struct Options {
    std::uint16_t Port = 0;
    Vellgard::SCENE_IDS Map = Vellgard::SCENE_IDS::Valhalla;
    int Bots = 4;  // at most kMaxPlayers - 1
    std::uint32_t Seed = 1;
    // Nothing: any one-time token is accepted (tests that make their own tokens).
    std::optional<support::RoomTicket> Tickets;
  };

  explicit StandInGameServer(Options options);
  ~StandInGameServer();

  std::uint16_t Port() const { return server_.Port(); }
  void Step();
  replication::Server& Runtime() { return server_; }
  MatchRules& Rules() { return rules_; }
  // The fighter of a connection's player; null once it has left.
  MatchRules::Fighter* FighterOf(const replication::Connection& connection);
  int DeathSummariesSent() const { return deathSummaries_; }

 private:
  class Listener;
  class PlayerBehaviour;
  struct Seat {
    int Fighter = 0;
    replication::Entity* Ent = nullptr;
    replication::Connection* Owner = nullptr;  // null for a bot
    int NextProxySlot = 0;
    int NextClientSlot = 0;
    struct SentSector {
      std::int32_t X, Y;
      int Version;
    };
    std::vector<SentSector> Sent;
  };

  std::optional<std::string> CheckToken(const replication::ProtocolToken* token);
  void OnConnected(replication::Connection& connection);
  void OnDisconnected(replication::Connection& connection);
  Seat& AddSeat(MatchRules::Fighter& fighter, replication::Connection* owner);
  // The fighter's player entity, dressed as the fighter.
  replication::Entity& MakeEntity(const MatchRules::Fighter& fighter);
  void RunCommand(replication::Entity& entity, replication::Command& command);
  void Handle(const MatchRules::Event& event);
  void WriteState(Seat& seat);
  void SendSectors(Seat& seat);
  void SendDeathSummary(Seat& seat, const MatchRules::Fighter& victim);
  void SendLog(const std::string& first, const std::string& second, int type);
  void WriteBoard();
  void WriteHazard();
  Seat* SeatOf(int fighter);
  Seat* SeatOf(const replication::Entity& entity);
  std::uint8_t NextInstructionId();

  Options options_;
  replication::Server server_;
  std::shared_ptr<Listener> listener_;
  MatchRules rules_;
  std::vector<Seat> seats_;
  std::set<std::string> spentTickets_;
  replication::Entity* board_ = nullptr;
  replication::Entity* hazard_ = nullptr;
  std::uint8_t lastInstructionId_ = 0;
  int deathSummaries_ = 0;
};

}  // namespace testsupport
