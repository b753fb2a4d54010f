#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/network/data_packets/active_quest_db_entry.h"
#include "game/network/data_packets/fund_stats_db_entry.h"
#include "game/network/data_packets/funds_db_entry.h"
#include "game/network/data_packets/inventory_db_entry.h"
#include "game/network/data_packets/offer_db_entry.h"
#include "game/network/data_packets/player_db_simplified.h"
#include "game/network/data_packets/time_spent_db_entry.h"
#include "game/network/data_packets/unlocked_item_db_entry.h"
#include "tessel/networking/packet.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/document_id.h"

namespace Vellgard {

// The player document the root server keeps; sent whole, encrypted, as the login reply.
class PlayerDbEntry final : public Tessel::Networking::Packet<PlayerDbEntry> {
 public:
  static constexpr const char* DEFAULT_PLAYER_NAME = "Nameless Viking";

  Tessel::Utils::DocumentId _id;
  std::optional<std::string> Name;
  std::optional<InventoryDbEntry> Inventory;
  std::vector<UnlockedItemDbEntry> UnlockedItems;
  std::optional<FundsDbEntry> Funds;
  // Absent, or a QuestID of 0 or less, means no challenge is active.
  std::optional<ActiveQuestDbEntry> ActiveQuest;
  std::vector<std::int32_t> CompletedQuests;
  std::vector<std::string> BoughtProducts;
  std::int32_t GivenRating = 0;
  Tessel::Utils::DateTime Created;
  TimeSpentDbEntry TimeSpent;
  FundStatsDbEntry FundStats;
  std::int32_t LoginCount = 0;
  std::int32_t Kills = 0;
  Tessel::Utils::DateTime NextTimeCollectedDailyReward;
  std::vector<OfferDbEntry> Offers;
  std::int32_t DailyRewardCollectedCount = 0;
  // Kept by the server only: neither written nor read here.
  std::optional<std::string> PlayGamesID;

  PlayerDbEntry();

  // Name, Kills and the head items of Inventory (zeros when there is no inventory).
  PlayerDbSimplified GetSimplified() const;

  // Requires Name, Inventory, Funds and ActiveQuest.
  template <class Archive>
  void Fields(Archive& ar) {
    ar(_id, Name, Tessel::Networking::Required(Inventory, "Inventory"), UnlockedItems,
       Tessel::Networking::Required(Funds, "Funds"), Tessel::Networking::Required(ActiveQuest, "ActiveQuest"),
       CompletedQuests, BoughtProducts, GivenRating, Created, TimeSpent, FundStats, LoginCount, Kills,
       NextTimeCollectedDailyReward, Offers, DailyRewardCollectedCount);
  }
};

}  // namespace Vellgard
