/*
 * Turns one property value into bits and back, with the descriptor's kind choosing the layout and
 * its compression settings the widths. The bits carry neither kind nor width, so Write and Read
 * must use equal descriptors and take the fields in the same order. A change to a case in Write
 * needs the matching change in Read and Bits.
 */
#include "replication/property_codec.h"

#include <algorithm>

namespace replication {

void PropertyCodec::Write(BitWriter& writer, const PropertyDescriptor& p, const PropertyValue& value) {
  switch (p.Kind) {
    case PropertyKind::Integer:
      writer.WriteBits(p.Int.Pack(value.Int), p.Int.Bits);
      break;
    case PropertyKind::Float:
      writer.WriteBits(p.Axes[0].PackValue(value.Float), p.Axes[0].Bits);
      break;
    case PropertyKind::Bool:
      writer.WriteBool(value.Bool);
      break;
    case PropertyKind::String: {
      // ASCII on the wire; anything else becomes '?'.
      const size_t count = std::min(value.String.size(), kMaxStringBytes);
      // The length goes first; the cap of 4096 keeps the cast to 16 bits from cutting it.
      writer.WriteUInt16(static_cast<uint16_t>(count));
      for (size_t i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned char>(value.String[i]);
        writer.WriteUInt8(c < 0x80 ? c : static_cast<uint8_t>('?'));
      }
      break;
    }
    case PropertyKind::Vector:
    case PropertyKind::Transform:
      writer.WriteBits(p.Axes[0].PackValue(value.Vector.x), p.Axes[0].Bits);
      writer.WriteBits(p.Axes[1].PackValue(value.Vector.y), p.Axes[1].Bits);
      writer.WriteBits(p.Axes[2].PackValue(value.Vector.z), p.Axes[2].Bits);
      break;
  }
}

// Only the member of the descriptor's kind is filled; the others keep their defaults.
PropertyValue PropertyCodec::Read(BitReader& reader, const PropertyDescriptor& p) {
  PropertyValue value;
  switch (p.Kind) {
    case PropertyKind::Integer:
      value.Int = p.Int.Unpack(reader.ReadBits(p.Int.Bits));
      break;
    case PropertyKind::Float:
      value.Float = p.Axes[0].UnpackValue(reader.ReadBits(p.Axes[0].Bits));
      break;
    case PropertyKind::Bool:
      value.Bool = reader.ReadBool();
      break;
    case PropertyKind::String:
      value.String = reader.ReadString();
      break;
    case PropertyKind::Vector:
    case PropertyKind::Transform:
      value.Vector.x = p.Axes[0].UnpackValue(reader.ReadBits(p.Axes[0].Bits));
      value.Vector.y = p.Axes[1].UnpackValue(reader.ReadBits(p.Axes[1].Bits));
      value.Vector.z = p.Axes[2].UnpackValue(reader.ReadBits(p.Axes[2].Bits));
      break;
  }
  return value;
}

int PropertyCodec::Bits(const PropertyDescriptor& p, const PropertyValue& value) {
  switch (p.Kind) {
    case PropertyKind::Integer:
      return p.Int.Bits;
    case PropertyKind::Float:
      return p.Axes[0].Bits;
    case PropertyKind::Bool:
      return 1;
    case PropertyKind::String:
      // 16 bits of length plus 8 per byte kept: "abc" takes 16 + 8 * 3 = 40, an empty string 16.
      return 16 + 8 * static_cast<int>(std::min(value.String.size(), kMaxStringBytes));
    case PropertyKind::Vector:
    case PropertyKind::Transform:
      return p.Axes[0].Bits + p.Axes[1].Bits + p.Axes[2].Bits;
  }
  return 0;
}

}  // namespace replication
