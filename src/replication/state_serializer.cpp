/*
 * Turns property values into bits and back by passing each through PropertyCodec, in an order both
 * ends share. State sections are sparse and name each property by number; ranges and events are
 * dense, so a value is known by its position alone. ChooseBudgeted picks a mask that
 * WriteProperties can then write as one section.
 */
#include "replication/state_serializer.h"

#include "engine/exception.h"
#include "replication/property_codec.h"

namespace replication {

void StateSerializer::WriteProperties(BitWriter& writer, const State& state, const PropertyMask& mask,
                                      int countBits) {
  const auto& meta = state.StateMeta();
  writer.WriteBits(static_cast<uint32_t>(mask.count()), countBits);
  ForEachProperty(mask, meta.PropertyCount(), [&](int n) {
    writer.WriteBits(static_cast<uint32_t>(n), meta.Budget().NumberWidth);
    PropertyCodec::Write(writer, meta.Property(n), state.Storage().Value(n));
  });
}

// countBits and the budget's NumberWidth must match the writer's. Values are applied as they are
// read, so when a bad number throws, the properties before it are already in the state and marked
// in changed.
void StateSerializer::ReadProperties(BitReader& reader, State& state, int countBits, PropertyMask& changed) {
  const auto& meta = state.StateMeta();
  const uint32_t count = reader.ReadBits(countBits);
  for (uint32_t i = 0; i < count; ++i) {
    const int n = static_cast<int>(reader.ReadBits(meta.Budget().NumberWidth));
    // The descriptor decides how a value is decoded, so after an unknown number the rest of the
    // section cannot be read either.
    if (n >= meta.PropertyCount()) {
      throw engine::FormatException("Property number " + std::to_string(n) + " is not in " + meta.TypeName());
    }
    const PropertyValue value = PropertyCodec::Read(reader, meta.Property(n));
    if (state.Storage().Apply(n, value)) {
      changed.set(static_cast<size_t>(n));
    }
  }
}

StateSerializer::Budgeted StateSerializer::ChooseBudgeted(const State& state,
                                                          const PropertyMask& candidates) {
  const auto& meta = state.StateMeta();
  const auto& budget = meta.Budget();
  Budgeted chosen;
  int bits = 0;
  int count = 0;
  ForEachProperty(candidates, meta.PropertyCount(), [&](int n) {
    if (count >= budget.MaxProperties) {
      return;
    }
    const int cost = budget.NumberWidth + PropertyCodec::Bits(meta.Property(n), state.Storage().Value(n));
    // A single property larger than the budget still goes, alone.
    if (count > 0 && bits + cost > budget.MaxBits) {
      // Passes over this property only: with 400 of 512 bits used, one costing 150 is left out,
      // but a later one costing 100 still fits.
      return;
    }
    chosen.Properties.set(static_cast<size_t>(n));
    bits += cost;
    ++count;
  });
  // The count field comes on top of MaxBits: 500 bits of properties with a count width of 5 give
  // 505.
  chosen.Bits = static_cast<size_t>(budget.CountWidth + bits);
  return chosen;
}

void StateSerializer::WriteRange(BitWriter& writer, const PropertyStorage& storage, int first, int count) {
  for (int n = first; n < first + count; ++n) {
    PropertyCodec::Write(writer, storage.Meta().Property(n), storage.Value(n));
  }
}

void StateSerializer::ReadRange(BitReader& reader, PropertyStorage& storage, int first, int count) {
  for (int n = first; n < first + count; ++n) {
    storage.Apply(n, PropertyCodec::Read(reader, storage.Meta().Property(n)));
  }
}

// The whole range is written before any of it is read back, using the same calls that serve the
// real wire, so the rounding cannot differ from them.
void StateSerializer::RoundRange(PropertyStorage& storage, int first, int count) {
  BitWriter writer;
  WriteRange(writer, storage, first, count);
  BitReader reader(writer.Bytes());
  ReadRange(reader, storage, first, count);
}

// The type id is not written here; the binary data follows the properties, and ReadEvent relies on
// that order.
void StateSerializer::WriteEvent(BitWriter& writer, const Event& event) {
  WriteRange(writer, event.Storage(), 0, event.Meta().PropertyCount());
  writer.WriteByteArray(event.BinaryData);
}

void StateSerializer::ReadEvent(BitReader& reader, Event& event) {
  ReadRange(reader, event.Storage(), 0, event.Meta().PropertyCount());
  event.BinaryData = reader.ReadByteArray();
}

}  // namespace replication
