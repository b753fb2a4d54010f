/*
 * Sends the user id ahead of the nested quest packet and reads them back in that order; the field
 * name is passed only when writing.
 */
#include "game/network/root_master_server/quest_progress_change_packet.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;

void QuestProgressChangePacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(UserID);
  Fields::WriteNested(writer, Quest, "Quest");
}

void QuestProgressChangePacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  UserID = reader.ReadString();
  Quest = Fields::ReadNested<ActiveQuestDbEntry>(reader);
}

}  // namespace Vellgard
