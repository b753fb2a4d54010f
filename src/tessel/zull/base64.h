#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::MasterServer {

// Standard Base64 with padding, as the servers read and write it.
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  // Throws engine::FormatException on anything that is not padded standard Base64.
  static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace Tessel::MasterServer
