#pragma once

#include <vector>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::Networking {

// A 32-bit count, then each item inline. Reading appends to the items already there.
template <typename PACKET>
class ListPacket final : public SerializablePacket {
 public:
  std::vector<PACKET> Items;

  ListPacket() = default;
  explicit ListPacket(PACKET entry) { Items.push_back(std::move(entry)); }

  void ToBinaryWriter(EndianBinaryWriter& writer) const override {
    writer.Write(static_cast<int32_t>(Items.size()));
    for (const auto& item : Items) item.ToBinaryWriter(writer);
  }

  void FromBinaryReader(EndianBinaryReader& reader) override {
    int32_t count = reader.ReadInt32();
    if (count <= 0) return;
    reader.RequireAvailable(count);  // every item takes at least one byte
    for (int32_t i = 0; i < count; ++i) {
      PACKET item;
      item.FromBinaryReader(reader);
      Items.push_back(std::move(item));
    }
  }
};

}  // namespace Tessel::Networking
