/*
 * Stores ids and dates as strings in a binary record, so each read must mirror its write. Parsing
 * happens after the string is consumed, so malformed text throws with the reader already past it.
 */
#include "tessel/utils/record_fields.h"

#include "tessel/utils/date_converter.h"

namespace Tessel::Utils::RecordFields {

void WriteId(Networking::EndianBinaryWriter& writer, const DocumentId& id) { writer.Write(id.ToString()); }

DocumentId ReadId(Networking::EndianBinaryReader& reader) { return DocumentId::Parse(reader.ReadString()); }

void WriteDate(Networking::EndianBinaryWriter& writer, const DateTime& date) {
  writer.Write(DateConverter::DateTimeToString(date));
}

DateTime ReadDate(Networking::EndianBinaryReader& reader) {
  return DateConverter::StringToDateTime(reader.ReadString());
}

}  // namespace Tessel::Utils::RecordFields
