/*
 * Issues and checks room tickets without storing them. Issue draws a random nonce and appends its
 * MAC; Verify recomputes the MAC from the nonce part and compares it, so two processes agree as
 * long as they hold the same key.
 */
#include "room_ticket.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace support {
namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: the byte 0xA7 gives 10 and then 7, written as "a7".
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0xF]);
  }
  return text;
}

std::string RandomHex(size_t bytes) {
  std::array<unsigned char, 32> buffer{};
  // The size test comes first, so RAND_bytes is never asked to write past the 32-byte buffer.
  if (bytes > buffer.size() || RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1)
    throw std::runtime_error("no random bytes for a room ticket");
  return Hex(buffer.data(), bytes);
}

}  // namespace

std::optional<std::string> RoomTicket::KeyFromEnvironment() {
  const char* key = std::getenv(kKeyVariable);
  if (key == nullptr || *key == '\0') return std::nullopt;
  return std::string(key);
}

std::string RoomTicket::Mac(const std::string& nonce) const {
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int size = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(nonce.data()), nonce.size(), mac.data(), &size);
  return Hex(mac.data(), size);
}

std::string RoomTicket::Issue() const {
  // 16 bytes become 32 hex digits, so a ticket is 32 + 1 + 64 = 97 characters long.
  const std::string nonce = RandomHex(16);
  return nonce + "." + Mac(nonce);
}

bool RoomTicket::Verify(const std::string& ticket) const {
  const auto dot = ticket.find('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string expected = Mac(ticket.substr(0, dot));
  const std::string given = ticket.substr(dot + 1);
  // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both;
  // its time does not depend on where they differ.
  return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace support
