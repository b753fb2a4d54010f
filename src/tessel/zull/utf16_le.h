#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::MasterServer {

// UTF-16 little-endian, the form in which the AES key text travels inside RSA.
class Utf16Le {
 public:
  // Invalid UTF-8 input becomes U+FFFD.
  static std::vector<uint8_t> Encode(std::string_view utf8);
  // Lone surrogates and a trailing odd byte become U+FFFD.
  static std::string Decode(std::span<const uint8_t> bytes);
};

}  // namespace Tessel::MasterServer
