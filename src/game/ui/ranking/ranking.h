/*
 * Holds the ranking panel's state: the connection, the widget references and two lists of rows.
 * The connection, references and row builder are set first; LoadNShowRanking then does the rest
 * when the reply arrives. The rank helpers are static and need no panel, so the rows use them too.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/transform.h"
#include "game/network/data_packets/player_db_simplified.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/panel_singleton.h"
#include "game/ui/ranking/rank.h"
#include "tessel/utils/ordered_map.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace Vellgard {

class RankingPlayerEntry;

// The best players by total kills, the player's own place and the way to the next title.
class Ranking final : public PanelSingleton<Ranking> {
 public:
  using RowBuilder = std::function<RankingPlayerEntry&(engine::Transform& parent)>;

  // The least kills for each rank above Shieldbearer, in rising order.
  static const Tessel::Utils::OrderedMap<RANK, std::int32_t>& RANK_REQUIREMENTS();
  static RANK GetRankFromKills(std::int32_t kills);
  static RANK GetNextRankFromKills(std::int32_t kills);
  static std::string GetRankStringFromRank(RANK rank);

  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Button> thirdCloseButton;
  // Makes a new row under the given parent. It is called only when the pool has no living row, and
  // without it no new rows appear.
  RowBuilder rowTemplate;
  engine::Ref<engine::Transform> topPlayersT;
  engine::Ref<RankingPlayerEntry> currentPlayer;
  engine::Ref<ui::Label> currentPlayerKillProgress;
  engine::Ref<ui::Slider> currentPlayerKillProgressSlider;

  void SetConnection(std::shared_ptr<IRootConnection> connection) { connection_ = std::move(connection); }

  void LoadNShowRanking();
  void Show(bool b) override;
  // The kills come apart from the player because they drive the progress label and bar, while the
  // row shows the player's own count.
  void SetCurentPlayer(std::int32_t place, const PlayerDbSimplified& player, std::int32_t kills);
  void CreateRankingPlayerEntry(std::int32_t place, const PlayerDbSimplified& player);
  void RemoveEntry(RankingPlayerEntry& entry);
  void DestroyAllEntries();

  const std::vector<engine::Ref<RankingPlayerEntry>>& Entries() const { return entries; }
  // Also counts references to destroyed rows until a later request for a row drops them.
  std::size_t PoolSize() const { return pool.size(); }

 protected:
  void Start() override;

 private:
  std::shared_ptr<IRootConnection> connection_;
  // A row is in one of these two lists at a time; both hold references, not the rows themselves.
  std::vector<engine::Ref<RankingPlayerEntry>> pool;
  std::vector<engine::Ref<RankingPlayerEntry>> entries;
};

}  // namespace Vellgard
