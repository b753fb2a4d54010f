/*
 * Writes and reads the running challenge as a plain sequence of fields, so both methods must keep
 * the same order.
 */
#include "game/network/data_packets/active_quest_db_entry.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;

void ActiveQuestDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(QuestID);
  writer.Write(Progress);
  // The date goes through the shared record helpers, and ReadDate must stay its counterpart on the
  // reading side.
  Fields::WriteDate(writer, Expiration);
  writer.Write(Fulfilled);
}

void ActiveQuestDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  QuestID = reader.ReadInt32();
  Progress = reader.ReadInt32();
  Expiration = Fields::ReadDate(reader);
  Fulfilled = reader.ReadBoolean();
}

}  // namespace Vellgard
