/*
 * Writes and reads one property description, ending in a list of strings that is preceded by its
 * 32-bit count.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_property_data.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void LobbyPropertyData::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Type);
  writer.Write(Label);
  writer.Write(PropertyKey);
  writer.Write(static_cast<int32_t>(Options ? Options->size() : 0));
  if (Options) {
    for (const auto& option : *Options) writer.Write(option);
  }
}

void LobbyPropertyData::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Type = reader.ReadByte();
  Label = reader.ReadString();
  PropertyKey = reader.ReadString();
  int32_t count = reader.ReadInt32();
  // The list is created before the loop, so a count of 0 gives an empty list and a missing one
  // does not survive a round trip.
  Options.emplace();
  for (int32_t i = 0; i < count; ++i) Options->push_back(reader.ReadString());
}

}  // namespace Tessel::MasterServer
