#pragma once

#include <functional>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::Networking {

// A packet made of one action: Write builds one that only writes, Read one that only reads.
class Serializer final : public SerializablePacket {
 public:
  using WriteAction = std::function<void(EndianBinaryWriter&)>;
  using ReadAction = std::function<void(EndianBinaryReader&)>;

  static Serializer Write(WriteAction write);
  static Serializer Read(ReadAction read);

  void ToBinaryWriter(EndianBinaryWriter& writer) const override;
  void FromBinaryReader(EndianBinaryReader& reader) override;

 private:
  WriteAction write_;
  ReadAction read_;
};

}  // namespace Tessel::Networking
