#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::MasterServer {

// The payload encryption shared with the servers: AES-256-CBC with PKCS#7 under a key
// derived from the connection's key text and the shared salt (PBKDF2-HMAC-SHA1, 1000
// rounds), a fresh 16-byte IV per call, laid out as
//   [IV length, int32 little-endian][IV][ciphertext of (data length, int32 big-endian)(data)].
// Keeps no state besides the salt, so any thread may use it.
class AesPayloadCipher {
 public:
  static constexpr int kIterations = 1000;
  static constexpr int kKeyBytes = 32;
  static constexpr int kIvBytes = 16;

  explicit AesPayloadCipher(std::vector<uint8_t> salt) : salt_(std::move(salt)) {}

  std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view sharedSecret) const;
  std::vector<uint8_t> Decrypt(std::span<const uint8_t> encrypted, std::string_view sharedSecret) const;

  // Base64 of [IV length LE][IV][ciphertext of the text's UTF-8], no inner length.
  std::string EncryptString(std::string_view plainText, std::string_view sharedSecret) const;
  std::string DecryptString(std::string_view cipherText, std::string_view sharedSecret) const;

 private:
  std::vector<uint8_t> DeriveKey(std::string_view sharedSecret) const;
  std::vector<uint8_t> Seal(std::span<const uint8_t> plaintext, std::string_view sharedSecret) const;
  std::vector<uint8_t> Open(std::span<const uint8_t> encrypted, std::string_view sharedSecret) const;

  std::vector<uint8_t> salt_;
};

}  // namespace Tessel::MasterServer
