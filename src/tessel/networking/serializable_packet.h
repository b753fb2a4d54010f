#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tessel::Networking {

class EndianBinaryWriter;
class EndianBinaryReader;

class ISerializablePacket {
 public:
  virtual ~ISerializablePacket() = default;
  virtual void ToBinaryWriter(EndianBinaryWriter& writer) const = 0;
  virtual void FromBinaryReader(EndianBinaryReader& reader) = 0;
  virtual std::vector<uint8_t> ToBytes() const = 0;
};

// Base of every packet: a packet writes its fields in its own fixed order, big-endian,
// with no header and no length of its own, and reads them back in the same order.
class SerializablePacket : public ISerializablePacket {
 public:
  // Exactly what ToBinaryWriter writes.
  std::vector<uint8_t> ToBytes() const override;

  // Fills the packet from the bytes and returns it; bytes after its last field are ignored.
  template <typename T>
  static T& FromBytes(std::span<const uint8_t> bytes, T& packet) {
    ReadFrom(bytes, packet);
    return packet;
  }

  // One count byte (0 for a missing array), then each value; at most 255 values.
  static void WriteSmallArray(const std::optional<std::vector<float>>& values, EndianBinaryWriter& writer);
  static std::optional<std::vector<float>> ReadSmallArray(EndianBinaryReader& reader);

 private:
  static void ReadFrom(std::span<const uint8_t> bytes, SerializablePacket& packet);
};

}  // namespace Tessel::Networking
