#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/memory_stream.h"

namespace Tessel::Networking {

class IMessage;
class IMessageFactory;
class IncommingMessage;
class IPeer;

// Static front of the message factory, with the body conventions the send forms use.
class MessageHelper {
 public:
  static void SetFactory(std::shared_ptr<IMessageFactory> factory);

  static std::unique_ptr<IMessage> Create(int16_t opCode);
  static std::unique_ptr<IMessage> Create(int16_t opCode, std::vector<uint8_t> data);
  // The text's UTF-8 bytes, no length and no terminator.
  static std::unique_ptr<IMessage> Create(int16_t opCode, std::string_view text);
  static std::unique_ptr<IMessage> Create(int16_t opCode, const char* text);
  // 4 bytes, big-endian.
  static std::unique_ptr<IMessage> Create(int16_t opCode, int32_t value);
  static std::unique_ptr<IMessage> Create(int16_t opCode, const ISerializablePacket& packet);

  static std::shared_ptr<IncommingMessage> FromBytes(std::span<const uint8_t> buffer, int32_t start,
                                                     const std::shared_ptr<IPeer>& peer);
  static std::shared_ptr<IncommingMessage> FromBytes(std::vector<uint8_t>&& frame,
                                                     const std::shared_ptr<IPeer>& peer);

  template <typename T>
  static T& Deserialize(std::span<const uint8_t> bytes, T& packet) {
    return SerializablePacket::FromBytes(bytes, packet);
  }

  // A 32-bit count, then that many packets, each made by the creator and filled inline.
  template <typename Creator>
  static auto DeserializeList(std::span<const uint8_t> bytes, Creator packetCreator) {
    std::vector<decltype(packetCreator())> list;
    MemoryStream stream(bytes);
    EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
    int32_t count = reader.ReadInt32();
    if (count < 0) ThrowNegativeCount();
    reader.RequireAvailable(count);  // every packet takes at least one byte
    for (int32_t i = 0; i < count; ++i) {
      auto item = packetCreator();
      if constexpr (requires { item->FromBinaryReader(reader); }) {
        item->FromBinaryReader(reader);
      } else {
        item.FromBinaryReader(reader);
      }
      list.push_back(std::move(item));
    }
    return list;
  }

 private:
  [[noreturn]] static void ThrowNegativeCount();
};

}  // namespace Tessel::Networking
