#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/networking/utils/io/memory_stream.h"

namespace Tessel::MasterServer::ObservableIo {

// The bytes that `write` puts out through a big-endian writer.
template <typename Writing>
std::vector<uint8_t> Written(Writing&& write) {
  Networking::MemoryStream stream;
  Networking::EndianBinaryWriter writer(&Networking::EndianBitConverter::Big(), &stream);
  write(writer);
  writer.Close();
  return stream.TakeBuffer();
}

// Hands `read` a big-endian reader over the bytes.
template <typename Reading>
void Read(std::span<const uint8_t> bytes, Reading&& read) {
  Networking::MemoryStream stream(bytes);
  Networking::EndianBinaryReader reader(&Networking::EndianBitConverter::Big(), &stream);
  read(reader);
}

}  // namespace Tessel::MasterServer::ObservableIo
