#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tessel::MasterServer {

// Stored password hashes: "iterations:base64(salt):base64(PBKDF2-HMAC-SHA1(password, salt))".
class PasswordHash {
 public:
  static constexpr int SALT_BYTE_SIZE = 24;
  static constexpr int HASH_BYTE_SIZE = 24;
  static constexpr int PBKDF2_ITERATIONS = 1000;
  static constexpr int ITERATION_INDEX = 0;
  static constexpr int SALT_INDEX = 1;
  static constexpr int PBKDF2_INDEX = 2;
  // Stored counts outside [1, kMaxIterations] are refused rather than run.
  static constexpr int kMaxIterations = 1'000'000;

  static std::string CreateHash(std::string_view password);
  // False for a wrong password and for a stored hash that is not HASH_BYTE_SIZE bytes or
  // whose count is out of range; throws engine::FormatException for a text that is not
  // three fields, a count that is not a number or fields that are not Base64.
  static bool ValidatePassword(std::string_view password, std::string_view correctHash);
  // Compares in time that depends only on the lengths, never on where the bytes differ.
  static bool SlowEquals(std::span<const uint8_t> a, std::span<const uint8_t> b);
};

}  // namespace Tessel::MasterServer
