#include "tessel/zull/modules/spawner/packets/spawner_options.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void SpawnerOptions::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(MachineIp);
  writer.Write(MaxProcesses);
  SerializationExtensions::WriteDictionary(writer, Properties);
  writer.Write(Region);
}

void SpawnerOptions::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  MachineIp = reader.ReadString();
  MaxProcesses = reader.ReadInt32();
  Properties = SerializationExtensions::ReadDictionary(reader);
  Region = reader.ReadString();
}

std::string SpawnerOptions::ToString() const {
  std::string properties;
  if (!Properties || Properties->empty()) {
    properties = "none";
  } else {
    for (const auto& [key, value] : *Properties) {
      if (!properties.empty()) properties += "; ";
      properties += key + " : " + value;
    }
  }
  return "PublicIp: " + MachineIp + ", MaxProcesses: " + std::to_string(MaxProcesses) +
         ", Region: " + Region + ", Properties: [" + properties + "]";
}

}  // namespace Tessel::MasterServer
