/*
 * Turns 16 random bytes into identifier text, after overwriting the bits that mark version and
 * variant.
 */
#include "tessel/zull/guid.h"

#include "tessel/zull/secure_random.h"

namespace Tessel::MasterServer {

std::string Guid::NewText() {
  std::vector<uint8_t> bytes = SecureRandom::Bytes(16);
  // The high half of byte 6 becomes 4, so 0xAB turns into 0x4B; byte 8 keeps its low six bits, so
  // 0xFF turns into 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

}  // namespace Tessel::MasterServer
