#pragma once

#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// One chat line of a lobby: Sender, Message, IsError.
class LobbyChatPacket final : public Networking::SerializablePacket {
 public:
  std::string Sender;
  std::string Message;
  bool IsError = false;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
