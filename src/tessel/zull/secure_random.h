#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessel::MasterServer {

// Bytes from the cryptographic random source (OpenSSL's CSPRNG).
class SecureRandom {
 public:
  // Throws engine::CryptographicException when the generator fails.
  static std::vector<uint8_t> Bytes(size_t count);
};

}  // namespace Tessel::MasterServer
