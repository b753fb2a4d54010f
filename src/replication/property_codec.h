#pragma once

#include "replication/bit_reader.h"
#include "replication/bit_writer.h"
#include "replication/property_descriptor.h"
#include "replication/property_value.h"

namespace replication {

// The longest string a property may hold, in bytes: with it a state section, whose length
// is a 16-bit count of bits, always fits its length.
inline constexpr size_t kMaxStringBytes = 4096;

// The wire form of one property value, by its kind and compression.
class PropertyCodec {
 public:
  static void Write(BitWriter& writer, const PropertyDescriptor& p, const PropertyValue& value);
  static PropertyValue Read(BitReader& reader, const PropertyDescriptor& p);
  // Bits Write would take.
  static int Bits(const PropertyDescriptor& p, const PropertyValue& value);
};

}  // namespace replication
