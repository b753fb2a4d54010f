/*
 * Turns the wire text of an id or a date back into its value, each taking exactly one string from
 * the reader.
 */
#include "tessel/networking/field_reader.h"

#include "tessel/utils/date_converter.h"

namespace Tessel::Networking {

Utils::DocumentId FieldReader::ReadId(EndianBinaryReader& reader) {
  return Utils::DocumentId::Parse(reader.ReadString());
}

Utils::DateTime FieldReader::ReadDate(EndianBinaryReader& reader) {
  return Utils::DateConverter::StringToDateTime(reader.ReadString());
}

}  // namespace Tessel::Networking
