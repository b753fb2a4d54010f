#pragma once

#include "replication/bit_reader.h"
#include "replication/bit_writer.h"
#include "replication/property_descriptor.h"
#include "replication/property_value.h"

namespace replication {

// The wire form of one property value, by its kind and compression.
class PropertyCodec {
 public:
  static void Write(BitWriter& writer, const PropertyDescriptor& p, const PropertyValue& value);
  static PropertyValue Read(BitReader& reader, const PropertyDescriptor& p);
  // Bits Write would take.
  static int Bits(const PropertyDescriptor& p, const PropertyValue& value);
};

}  // namespace replication
