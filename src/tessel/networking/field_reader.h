#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tessel/networking/field_writer.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/document_id.h"

namespace Tessel::Networking {

// Reads a packet's field list in order, each field in the form FieldWriter writes.
//   numbers, flags, enums (as their underlying type), texts: as the binary reader has them
//   dictionaries: ReadDictionary; always present after reading
//   ids and dates: their text (an empty date text is the minimum date)
//   std::vector: an int32 count, then the entries, appended; the count is checked against
//     the bytes left before anything is sized
//   std::optional<std::vector>: an int32 count, then the entries; reading gives a list
//   std::optional<std::vector<uint8_t>>: a byte block; an empty block reads as missing
//   Required: a nested record read whole; MadeBy: named records made by the factory
//   a nested packet: read in place (a nested list packet appends)
class FieldReader {
 public:
  static constexpr bool Writing = false;

  explicit FieldReader(EndianBinaryReader& reader) : reader_(reader) {}

  // Wrappers such as Required come as temporaries.
  template <class... T>
  void operator()(T&&... fields) {
    (Read(fields), ...);
  }

 private:
  static Utils::DocumentId ReadId(EndianBinaryReader& reader);
  static Utils::DateTime ReadDate(EndianBinaryReader& reader);

  template <class T>
  void Read(T& value) {
    if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      Read(raw);
      value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, bool>) {
      value = reader_.ReadBoolean();
    } else if constexpr (std::is_same_v<T, uint8_t>) {
      value = reader_.ReadByte();
    } else if constexpr (std::is_same_v<T, int16_t>) {
      value = reader_.ReadInt16();
    } else if constexpr (std::is_same_v<T, int32_t>) {
      value = reader_.ReadInt32();
    } else if constexpr (std::is_same_v<T, float>) {
      value = reader_.ReadSingle();
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
      value = reader_.ReadString();
    } else if constexpr (std::is_same_v<T, StringDictionary> ||
                         std::is_same_v<T, std::optional<StringDictionary>>) {
      value = SerializationExtensions::ReadDictionary(reader_);
    } else if constexpr (std::is_same_v<T, Utils::DocumentId>) {
      value = ReadId(reader_);
    } else if constexpr (std::is_same_v<T, Utils::DateTime>) {
      value = ReadDate(reader_);
    } else if constexpr (std::is_same_v<T, std::optional<std::vector<uint8_t>>>) {
      const int32_t count = reader_.ReadInt32();
      if (count > 0) value = reader_.ReadBytes(count);  // only the bytes that are there
    } else if constexpr (kIsVector<T>) {
      const int32_t count = reader_.ReadInt32();
      if (count <= 0) return;
      reader_.RequireAvailable(count);  // every entry takes at least one byte
      for (int32_t i = 0; i < count; ++i) {
        typename T::value_type item{};
        Read(item);
        value.push_back(std::move(item));
      }
    } else if constexpr (kIsOptionalVector<T>) {
      const int32_t count = reader_.ReadInt32();
      value.emplace();
      for (int32_t i = 0; i < count; ++i) {
        typename T::value_type::value_type item{};
        Read(item);
        value->push_back(std::move(item));
      }
    } else if constexpr (kIsRequired<T>) {
      value.value.emplace();
      Read(*value.value);
    } else if constexpr (kIsMadeBy<T>) {
      value.map.Clear();
      const int32_t count = reader_.ReadInt32();
      for (int32_t i = 0; i < count; ++i) {
        std::string name = reader_.ReadString();
        auto record = value.make();
        record->FromBinaryReader(reader_);
        value.map.Set(std::move(name), std::move(record));
      }
    } else {
      static_assert(std::is_base_of_v<ISerializablePacket, T>, "no wire form for this field type");
      value.FromBinaryReader(reader_);
    }
  }

  EndianBinaryReader& reader_;
};

}  // namespace Tessel::Networking
