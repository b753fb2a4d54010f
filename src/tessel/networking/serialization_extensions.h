#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/networking/utils/io/memory_stream.h"
#include "tessel/utils/ordered_map.h"

namespace Tessel::Networking {

using StringDictionary = Tessel::Utils::OrderedMap<std::string, std::string>;
using IntIntDictionary = Tessel::Utils::OrderedMap<int32_t, int32_t>;
using StringIntDictionary = Tessel::Utils::OrderedMap<std::string, int32_t>;
using StringFloatDictionary = Tessel::Utils::OrderedMap<std::string, float>;

// Helpers shared by the packets; all of them big-endian and UTF-8. A null pointer stands
// for a missing dictionary where missing and empty are written differently.
class SerializationExtensions {
 public:
  // 32-bit pair count, then key and value texts in iteration order; missing gives count 0.
  static std::vector<uint8_t> ToBytes(const StringDictionary* dictionary);
  static std::vector<uint8_t> ToBytes(const StringDictionary& dictionary) { return ToBytes(&dictionary); }
  static void ToWriter(const StringDictionary* dictionary, EndianBinaryWriter& writer);
  static StringDictionary& FromReader(StringDictionary& dictionary, EndianBinaryReader& reader);
  static StringDictionary& FromBytes(StringDictionary& dictionary, std::span<const uint8_t> bytes);

  // The dictionary field: 32-bit byte length, then the bytes of ToBytes; missing writes 0.
  static void WriteDictionary(EndianBinaryWriter& writer, const StringDictionary* dictionary);
  static void WriteDictionary(EndianBinaryWriter& writer, const StringDictionary& dictionary) {
    WriteDictionary(writer, &dictionary);
  }
  static void WriteDictionary(EndianBinaryWriter& writer, const std::optional<StringDictionary>& dictionary) {
    WriteDictionary(writer, dictionary ? &*dictionary : nullptr);
  }
  static void Write(EndianBinaryWriter& writer, const StringDictionary* dictionary) {
    WriteDictionary(writer, dictionary);
  }
  static void Write(EndianBinaryWriter& writer, const StringDictionary& dictionary) {
    WriteDictionary(writer, &dictionary);
  }
  // Always a dictionary, empty for a length of 0.
  static StringDictionary ReadDictionary(EndianBinaryReader& reader);

  // A nested packet inline; a missing one cannot be written.
  static void Write(EndianBinaryWriter& writer, const SerializablePacket* packet);
  static void Write(EndianBinaryWriter& writer, const SerializablePacket& packet) { Write(writer, &packet); }
  template <typename T>
  static T& ReadPacket(EndianBinaryReader& reader, T& packet) {
    packet.FromBinaryReader(reader);
    return packet;
  }

  // The text's UTF-8 bytes, no length: the form of a text sent as a whole message body.
  static std::vector<uint8_t> ToBytes(std::string_view text);

  static std::vector<uint8_t> ToBytes(const std::vector<std::string>& texts);
  static std::vector<std::string>& FromBytes(std::vector<std::string>& list, std::span<const uint8_t> bytes);

  template <std::derived_from<SerializablePacket> T>
  static std::vector<uint8_t> ToBytes(const std::vector<T>& packets) {
    return WriteAll([&](EndianBinaryWriter& w) {
      w.Write(static_cast<int32_t>(packets.size()));
      for (const auto& p : packets) p.ToBinaryWriter(w);
    });
  }
  template <std::derived_from<SerializablePacket> T>
  static std::vector<uint8_t> ToBytes(const std::vector<std::shared_ptr<T>>& packets) {
    return WriteAll([&](EndianBinaryWriter& w) {
      w.Write(static_cast<int32_t>(packets.size()));
      for (const auto& p : packets) Write(w, p.get());
    });
  }
  template <typename T, typename Factory>
  static std::vector<T>& FromBytes(std::vector<T>& list, std::span<const uint8_t> bytes, Factory factory) {
    ReadAll(bytes, [&](EndianBinaryReader& r) {
      int32_t count = r.ReadInt32();
      if (count <= 0) return;
      r.RequireAvailable(count);
      for (int32_t i = 0; i < count; ++i) {
        T item = factory();
        ReadInto(r, item);
        list.push_back(std::move(item));
      }
    });
    return list;
  }

  static std::vector<uint8_t> ToBytes(const IntIntDictionary& dictionary);
  static IntIntDictionary& FromBytes(IntIntDictionary& dictionary, std::span<const uint8_t> bytes);
  static std::vector<uint8_t> ToBytes(const StringIntDictionary& dictionary);
  static StringIntDictionary& FromBytes(StringIntDictionary& dictionary, std::span<const uint8_t> bytes);
  static std::vector<uint8_t> ToBytes(const StringFloatDictionary& dictionary);
  static StringFloatDictionary& FromBytes(StringFloatDictionary& dictionary, std::span<const uint8_t> bytes);

  // For logs: "none" for a missing or empty dictionary, else "[k : v; k : v]".
  static std::string ToReadableString(const StringDictionary* dictionary);
  static std::string ToReadableString(const StringDictionary& dictionary) { return ToReadableString(&dictionary); }

 private:
  static std::vector<uint8_t> WriteAll(const std::function<void(EndianBinaryWriter&)>& write);
  static void ReadAll(std::span<const uint8_t> bytes, const std::function<void(EndianBinaryReader&)>& read);

  template <typename T>
  static void ReadInto(EndianBinaryReader& reader, T& item) {
    if constexpr (requires { item->FromBinaryReader(reader); }) {
      item->FromBinaryReader(reader);
    } else {
      item.FromBinaryReader(reader);
    }
  }
};

}  // namespace Tessel::Networking
