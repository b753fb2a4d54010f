#pragma once

#include <memory>
#include <string>

#include "game/maps/top_player.h"
#include "replication/networked_behaviour.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

// Mirrors the game server's top-five board into a table the in-match board reads.
class LeaderboardRefresher final : public replication::NetworkedBehaviour {
 public:
  // Places 1 to 5, all present once built; rows are changed in place.
  static inline Tessel::Utils::OrderedMap<int, std::shared_ptr<TopPlayer>> TopPlayers;
  static bool IsInitialized() { return isInitialized_; }

  void Attached() override;
  void Detached() override { isInitialized_ = false; }
  static void ResetLeaderboard();
  static void ChangeKills(int place, std::int32_t kills);
  static void ChangeName(int place, const std::string& name);
  void OnPlayerCountChanged();

 private:
  static inline bool isInitialized_ = false;
};

}  // namespace Vellgard
