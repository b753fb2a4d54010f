#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/exception.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/document_id.h"

// Field forms shared by the stored records: ids as their 24-digit text, dates as round-trip
// text, nested records inline, lists as an int32 count followed by the entries.
namespace Tessel::Utils::RecordFields {

void WriteId(Networking::EndianBinaryWriter& writer, const DocumentId& id);
// Throws FormatException when the text is not 24 hexadecimal digits.
DocumentId ReadId(Networking::EndianBinaryReader& reader);

void WriteDate(Networking::EndianBinaryWriter& writer, const DateTime& date);
// An empty text is the minimum date; throws FormatException on any other malformed text.
DateTime ReadDate(Networking::EndianBinaryReader& reader);

// A nested record must be present to be written.
template <typename T>
void WriteNested(Networking::EndianBinaryWriter& writer, const std::optional<T>& record, const char* name) {
  if (!record)
    throw engine::ArgumentNullException(std::string("Value cannot be null.\nParameter name: ") + name);
  record->ToBinaryWriter(writer);
}

template <typename T>
T ReadNested(Networking::EndianBinaryReader& reader) {
  T record;
  record.FromBinaryReader(reader);
  return record;
}

template <typename T>
void WriteList(Networking::EndianBinaryWriter& writer, const std::vector<T>& items) {
  writer.Write(static_cast<std::int32_t>(items.size()));
  for (const T& item : items) {
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string>) {
      writer.Write(item);
    } else {
      item.ToBinaryWriter(writer);
    }
  }
}

// Appends count entries; a count of 0 or less reads none.
template <typename T>
void ReadList(Networking::EndianBinaryReader& reader, std::vector<T>& items) {
  const std::int32_t count = reader.ReadInt32();
  if (count <= 0) return;
  reader.RequireAvailable(count);  // every entry takes at least one byte
  for (std::int32_t i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      items.push_back(reader.ReadInt32());
    } else if constexpr (std::is_same_v<T, std::string>) {
      items.push_back(reader.ReadString());
    } else {
      items.push_back(ReadNested<T>(reader));
    }
  }
}

}  // namespace Tessel::Utils::RecordFields
