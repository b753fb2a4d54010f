/*
 * Writes and reads a room's description field by field, ending with the optional dictionary. The
 * reader repeats the writer's order and types: port and player limit are 32-bit integers, the
 * access time-out is a float and the two flags are booleans. A field added to one method must be
 * added to the other at the same place.
 */
#include "tessel/zull/modules/rooms/packets/room_options.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void RoomOptions::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Name);
  writer.Write(RoomIp);
  writer.Write(RoomPort);
  writer.Write(IsPublic);
  writer.Write(MaxPlayers);
  writer.Write(Password);
  writer.Write(AccessTimeoutPeriod);
  writer.Write(AllowUsersRequestAccess);
  SerializationExtensions::WriteDictionary(writer, Properties);
}

void RoomOptions::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Name = reader.ReadString();
  RoomIp = reader.ReadString();
  RoomPort = reader.ReadInt32();
  IsPublic = reader.ReadBoolean();
  MaxPlayers = reader.ReadInt32();
  Password = reader.ReadString();
  AccessTimeoutPeriod = reader.ReadSingle();
  AllowUsersRequestAccess = reader.ReadBoolean();
  Properties = SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
