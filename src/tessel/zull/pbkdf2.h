#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Tessel::MasterServer {

// PBKDF2 (RFC 2898) with HMAC-SHA1.
class Pbkdf2 {
 public:
  // Throws engine::ArgumentOutOfRangeException for a count or length below 1.
  static std::vector<uint8_t> Derive(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                     int iterations, int outputBytes);
};

}  // namespace Tessel::MasterServer
