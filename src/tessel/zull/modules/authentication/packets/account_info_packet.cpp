/*
 * Writes and reads the account fields by hand in one fixed order. No field names or tags are
 * written, so both methods must change together.
 */
#include "tessel/zull/modules/authentication/packets/account_info_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void AccountInfoPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(UserID);
  writer.Write(Username);
  writer.Write(AccountType);
  writer.Write(IsEmailConfirmed);
  SerializationExtensions::WriteDictionary(writer, Properties);
}

// Every field is overwritten, so a reused packet keeps nothing from an earlier read. A field read
// out of turn would shift all those after it.
void AccountInfoPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  UserID = reader.ReadString();
  Username = reader.ReadString();
  AccountType = reader.ReadInt32();
  IsEmailConfirmed = reader.ReadBoolean();
  Properties = SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
