/*
 * Picks the wire form of each packet field at compile time from its C++ type. The call operator
 * passes its arguments to Write, which recurses into list entries and required records until it
 * reaches a plain value or a nested packet, and everything goes into the one writer held by
 * reference. FieldReader branches on the same kIs traits, so a form must change on both sides
 * together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/exception.h"
#include "tessel/networking/field_forms.h"
#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/document_id.h"

namespace Tessel::Networking {

// Matches std::vector itself; a class derived from it keeps the false of the primary template.
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsOptionalVector = false;
template <class T>
inline constexpr bool kIsOptionalVector<std::optional<std::vector<T>>> = true;

template <class T>
inline constexpr bool kIsRequired = false;
template <class T>
inline constexpr bool kIsRequired<RequiredField<T>> = true;

template <class T>
inline constexpr bool kIsMadeBy = false;
template <class T>
inline constexpr bool kIsMadeBy<MadeByField<T>> = true;

// Writes a packet's field list in order, each field in the form its type has on the wire
// (see FieldReader for the reading side of every form).
class FieldWriter {
 public:
  static constexpr bool Writing = true;

  explicit FieldWriter(EndianBinaryWriter& writer) : writer_(writer) {}

  // The comma fold runs strictly left to right, which fixes the field order on the wire. Const
  // references let temporary wrappers such as Required bind.
  template <class... T>
  void operator()(const T&... fields) {
    (Write(fields), ...);
  }

 private:
  static void WriteId(EndianBinaryWriter& writer, const Utils::DocumentId& id);
  static void WriteDate(EndianBinaryWriter& writer, const Utils::DateTime& date);

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      writer_.Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, std::optional<std::string>>) {
      // A numeric field has to be bool, uint8_t, int16_t, int32_t or float, as FieldReader has
      // branches for no other number types.
      writer_.Write(value);
    } else if constexpr (std::is_same_v<T, StringDictionary> ||
                         std::is_same_v<T, std::optional<StringDictionary>>) {
      SerializationExtensions::WriteDictionary(writer_, value);
    } else if constexpr (std::is_same_v<T, Utils::DocumentId>) {
      WriteId(writer_, value);
    } else if constexpr (std::is_same_v<T, Utils::DateTime>) {
      WriteDate(writer_, value);
    } else if constexpr (kIsVector<T>) {
      // The count goes first so the reader knows when to stop: a list of 7 and 8 is written as 2,
      // 7, 8.
      writer_.Write(static_cast<int32_t>(value.size()));
      for (const auto& item : value) Write(item);
    } else if constexpr (kIsOptionalVector<T>) {
      // A missing list is written as an empty one.
      writer_.Write(static_cast<int32_t>(value ? value->size() : 0));
      if (value) {
        for (const auto& item : *value) Write(item);
      }
    } else if constexpr (kIsRequired<T>) {
      // Checked only when this field's turn comes, so the fields before it are already in the
      // writer when this throws.
      if (!value.value) {
        throw engine::ArgumentNullException(std::string("Value cannot be null.\nParameter name: ") +
                                            value.name);
      }
      Write(*value.value);
    } else if constexpr (kIsMadeBy<T>) {
      writer_.Write(static_cast<int32_t>(value.map.size()));
      for (const auto& [name, record] : value.map) {
        writer_.Write(name);
        SerializationExtensions::Write(writer_, record.get());
      }
    } else {
      // The condition depends on T, so it fails the build only for a type that reaches this last
      // branch.
      static_assert(std::is_base_of_v<ISerializablePacket, T>, "no wire form for this field type");
      value.ToBinaryWriter(writer_);
    }
  }

  EndianBinaryWriter& writer_;
};

}  // namespace Tessel::Networking
