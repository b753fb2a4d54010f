/*
 * Writes an id or a date as a single string, the text form that FieldReader's matching functions
 * parse back.
 */
#include "tessel/networking/field_writer.h"

#include "tessel/utils/date_converter.h"

namespace Tessel::Networking {

void FieldWriter::WriteId(EndianBinaryWriter& writer, const Utils::DocumentId& id) {
  writer.Write(id.ToString());
}

void FieldWriter::WriteDate(EndianBinaryWriter& writer, const Utils::DateTime& date) {
  writer.Write(Utils::DateConverter::DateTimeToString(date));
}

}  // namespace Tessel::Networking
