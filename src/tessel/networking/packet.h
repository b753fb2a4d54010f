#pragma once

#include "tessel/networking/field_reader.h"
#include "tessel/networking/field_writer.h"
#include "tessel/networking/serializable_packet.h"

namespace Tessel::Networking {

// A packet that lists its fields once, in wire order:
//   template <class Archive> void Fields(Archive& ar) { ar(A, B, C); }
// The same list writes and reads, so the two directions cannot disagree.
template <class T>
class Packet : public SerializablePacket {
 public:
  void ToBinaryWriter(EndianBinaryWriter& writer) const override {
    FieldWriter archive(writer);
    // The writer only reads through the fields.
    const_cast<T&>(static_cast<const T&>(*this)).Fields(archive);
  }

  void FromBinaryReader(EndianBinaryReader& reader) override {
    FieldReader archive(reader);
    static_cast<T&>(*this).Fields(archive);
  }
};

}  // namespace Tessel::Networking
