#include "game/network/data_packets/player_db_entry.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;
using Tessel::Utils::DateTime;

PlayerDbEntry::PlayerDbEntry() : Created(DateTime::UtcNow()), NextTimeCollectedDailyReward(Created) {}

PlayerDbSimplified PlayerDbEntry::GetSimplified() const {
  PlayerDbSimplified simplified;
  simplified.Name = Name;
  simplified.Kills = Kills;
  if (Inventory) {
    simplified.Hair = Inventory->Hair;
    simplified.Beard = Inventory->Beard;
    simplified.Helmet = Inventory->Helmet;
  }
  return simplified;
}

void PlayerDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  Fields::WriteId(writer, _id);
  writer.Write(Name);
  Fields::WriteNested(writer, Inventory, "Inventory");
  Fields::WriteList(writer, UnlockedItems);
  Fields::WriteNested(writer, Funds, "Funds");
  Fields::WriteNested(writer, ActiveQuest, "ActiveQuest");
  Fields::WriteList(writer, CompletedQuests);
  Fields::WriteList(writer, BoughtProducts);
  writer.Write(GivenRating);
  Fields::WriteDate(writer, Created);
  TimeSpent.ToBinaryWriter(writer);
  FundStats.ToBinaryWriter(writer);
  writer.Write(LoginCount);
  writer.Write(Kills);
  Fields::WriteDate(writer, NextTimeCollectedDailyReward);
  Fields::WriteList(writer, Offers);
  writer.Write(DailyRewardCollectedCount);
}

void PlayerDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  _id = Fields::ReadId(reader);
  Name = reader.ReadString();
  Inventory = Fields::ReadNested<InventoryDbEntry>(reader);
  Fields::ReadList(reader, UnlockedItems);
  Funds = Fields::ReadNested<FundsDbEntry>(reader);
  ActiveQuest = Fields::ReadNested<ActiveQuestDbEntry>(reader);
  Fields::ReadList(reader, CompletedQuests);
  Fields::ReadList(reader, BoughtProducts);
  GivenRating = reader.ReadInt32();
  Created = Fields::ReadDate(reader);
  TimeSpent = Fields::ReadNested<TimeSpentDbEntry>(reader);
  FundStats = Fields::ReadNested<FundStatsDbEntry>(reader);
  LoginCount = reader.ReadInt32();
  Kills = reader.ReadInt32();
  NextTimeCollectedDailyReward = Fields::ReadDate(reader);
  Fields::ReadList(reader, Offers);
  DailyRewardCollectedCount = reader.ReadInt32();
}

}  // namespace Vellgard
