/*
 * Runs packets through in-memory big-endian streams and encodes small float arrays behind a count
 * byte. The field order comes from each packet's own ToBinaryWriter and FromBinaryReader.
 */
#include "tessel/networking/serializable_packet.h"

#include "engine/exception.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/networking/utils/io/memory_stream.h"

namespace Tessel::Networking {

std::vector<uint8_t> SerializablePacket::ToBytes() const {
  MemoryStream stream(256);
  EndianBinaryWriter writer(&EndianBitConverter::Big(), &stream);
  ToBinaryWriter(writer);
  writer.Close();
  return stream.TakeBuffer();
}

void SerializablePacket::ReadFrom(std::span<const uint8_t> bytes, SerializablePacket& packet) {
  MemoryStream stream(bytes);
  EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
  packet.FromBinaryReader(reader);
  reader.Close();
}

void SerializablePacket::WriteSmallArray(const std::optional<std::vector<float>>& values,
                                         EndianBinaryWriter& writer) {
  // A missing array and an empty one both become a single 0 byte, so ReadSmallArray returns
  // nullopt for either. Two values take 1 + 2 * 4 = 9 bytes.
  if (!values) {
    writer.Write(static_cast<uint8_t>(0));
    return;
  }
  // A count above 255 would not fit its byte and would corrupt everything after it.
  if (values->size() > 255) {
    throw engine::ArgumentException("A small array holds at most 255 values\nParameter name: values");
  }
  writer.Write(static_cast<uint8_t>(values->size()));
  for (float value : *values) writer.Write(value);
}

std::optional<std::vector<float>> SerializablePacket::ReadSmallArray(EndianBinaryReader& reader) {
  uint8_t count = reader.ReadByte();
  if (count == 0) return std::nullopt;
  // Asks for all the bytes before allocating and reading: a count of 3 needs 12 more.
  reader.RequireAvailable(static_cast<int64_t>(count) * 4);
  std::vector<float> values(count);
  for (auto& value : values) value = reader.ReadSingle();
  return values;
}

}  // namespace Tessel::Networking
