/*
 * Wraps a single callback as a packet: each factory fills one of the two callbacks, and using the
 * direction left empty throws.
 */
#include "tessel/networking/serializer.h"

#include "engine/exception.h"

namespace Tessel::Networking {

Serializer Serializer::Write(WriteAction write) {
  Serializer s;
  s.write_ = std::move(write);
  return s;
}

Serializer Serializer::Read(ReadAction read) {
  Serializer s;
  s.read_ = std::move(read);
  return s;
}

void Serializer::ToBinaryWriter(EndianBinaryWriter& writer) const {
  // Checked first because calling an empty std::function would throw std::bad_function_call, which
  // says nothing about the wrong direction.
  if (!write_) throw engine::InvalidOperationException("This serializer was made for reading");
  write_(writer);
}

void Serializer::FromBinaryReader(EndianBinaryReader& reader) {
  if (!read_) throw engine::InvalidOperationException("This serializer was made for writing");
  read_(reader);
}

}  // namespace Tessel::Networking
