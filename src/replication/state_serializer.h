#pragma once

#include "replication/bit_reader.h"
#include "replication/bit_writer.h"
#include "replication/command.h"
#include "replication/event.h"
#include "replication/state.h"

namespace replication {

// Wire forms of states, command blocks and events.
class StateSerializer {
 public:
  // A count in countBits bits, then each property of mask as its number and value.
  static void WriteProperties(BitWriter& writer, const State& state, const PropertyMask& mask, int countBits);
  // Applies what WriteProperties wrote; marks in changed the properties whose value
  // differs from the held one.
  static void ReadProperties(BitReader& reader, State& state, int countBits, PropertyMask& changed);
  // As many properties of candidates as the state's budget lets into one section, in number
  // order, and the bits WriteProperties takes for them with the state's count width.
  struct Budgeted {
    PropertyMask Properties;
    size_t Bits = 0;
  };
  static Budgeted ChooseBudgeted(const State& state, const PropertyMask& candidates);

  // Properties [first, first + count) in order, whole.
  static void WriteRange(BitWriter& writer, const PropertyStorage& storage, int first, int count);
  static void ReadRange(BitReader& reader, PropertyStorage& storage, int first, int count);
  // Properties [first, first + count) as the peer will read them: through their wire form
  // and back, so a value that travels rounded is rounded here too.
  static void RoundRange(PropertyStorage& storage, int first, int count);

  static void WriteEvent(BitWriter& writer, const Event& event);
  // Fills a new event of its type; the type id has been read already.
  static void ReadEvent(BitReader& reader, Event& event);
};

}  // namespace replication
