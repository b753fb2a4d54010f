/*
 * Writes and reads one shop offer, with the nested item placed between the costs and the expiry
 * date. Both methods must agree on that order, since each read starts where the last one ended.
 */
#include "game/network/data_packets/offer_db_entry.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;

void OfferDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(OfferType);
  writer.Write(CoinCost);
  writer.Write(GemCost);
  Fields::WriteNested(writer, Item, "Item");
  Fields::WriteDate(writer, Expiration);
  writer.Write(Used);
}

void OfferDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  OfferType = reader.ReadInt32();
  CoinCost = reader.ReadInt32();
  GemCost = reader.ReadInt32();
  // Reads the item in full before the date that follows it.
  Item = Fields::ReadNested<TreasureItemLootResult>(reader);
  Expiration = Fields::ReadDate(reader);
  Used = reader.ReadBoolean();
}

}  // namespace Vellgard
