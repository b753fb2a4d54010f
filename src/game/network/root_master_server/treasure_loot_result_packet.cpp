#include "game/network/root_master_server/treasure_loot_result_packet.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;

std::vector<TreasureChestFinalDrop> TreasureLootResultPacket::GetFinalDrop() const {
  std::vector<TreasureChestFinalDrop> drops;
  if (Coins > 0) drops.push_back(TreasureChestFinalDrop{Coins, std::nullopt});
  if (Items) {
    for (const TreasureItemLootResult& item : Items->Items) drops.push_back(TreasureChestFinalDrop{0, item});
  }
  return drops;
}

void TreasureLootResultPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(TreasureID);
  writer.Write(Coins);
  writer.Write(Gems);
  Fields::WriteNested(writer, Items, "Items");
}

void TreasureLootResultPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  TreasureID = reader.ReadInt32();
  Coins = reader.ReadInt32();
  Gems = reader.ReadInt32();
  Items = Fields::ReadNested<Tessel::Networking::ListPacket<TreasureItemLootResult>>(reader);
}

}  // namespace Vellgard
