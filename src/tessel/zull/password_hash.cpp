/*
 * Creates salted password hashes as text and checks passwords against them. A check derives the
 * hash again with the salt and iteration count read from the stored text, so hashes made with
 * another count within the limit still validate. Malformed text throws, while a readable hash with
 * an unacceptable size or count gives false.
 */
#include "tessel/zull/password_hash.h"

#include <charconv>
#include <vector>

#include "engine/exception.h"
#include "tessel/zull/base64.h"
#include "tessel/zull/pbkdf2.h"
#include "tessel/zull/secure_random.h"

namespace Tessel::MasterServer {
namespace {

std::span<const uint8_t> Utf8(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Empty fields are kept: "a::b" gives "a", "" and "b", and an empty text gives one empty field.
// The views point into the given text, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t colon = text.find(':', start);
    fields.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) return fields;
    start = colon + 1;
  }
}

int ParseCount(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  // from_chars does not accept a leading plus, so it is skipped: "+1000" gives 1000.
  if (!text.empty() && text.front() == '+') ++begin;
  auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  // The whole field must be consumed, so "1000x" throws, as does a number too large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw engine::FormatException("The iteration count of the password hash is not a number.");
  return value;
}

}  // namespace

std::string PasswordHash::CreateHash(std::string_view password) {
  // A new salt for each call, so equal passwords get different stored texts.
  std::vector<uint8_t> salt = SecureRandom::Bytes(SALT_BYTE_SIZE);
  std::vector<uint8_t> hash = Pbkdf2::Derive(Utf8(password), salt, PBKDF2_ITERATIONS, HASH_BYTE_SIZE);
  return std::to_string(PBKDF2_ITERATIONS) + ":" + Base64::Encode(salt) + ":" + Base64::Encode(hash);
}

bool PasswordHash::ValidatePassword(std::string_view password, std::string_view correctHash) {
  std::vector<std::string_view> fields = SplitFields(correctHash);
  if (fields.size() != 3) throw engine::FormatException("The password hash does not have three fields.");
  int iterations = ParseCount(fields[ITERATION_INDEX]);
  std::vector<uint8_t> salt = Base64::Decode(fields[SALT_INDEX]);
  std::vector<uint8_t> hash = Base64::Decode(fields[PBKDF2_INDEX]);
  // Checked before the derivation, whose cost grows with the iteration count.
  if (hash.size() != HASH_BYTE_SIZE || iterations < 1 || iterations > kMaxIterations) return false;
  std::vector<uint8_t> testHash = Pbkdf2::Derive(Utf8(password), salt, iterations, static_cast<int>(hash.size()));
  return SlowEquals(hash, testHash);
}

bool PasswordHash::SlowEquals(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  // Different lengths already leave bits set, as 24 ^ 20 = 12. The loop only adds bits, so
  // matching shared bytes cannot bring the result back to equal.
  size_t diff = a.size() ^ b.size();
  size_t shorter = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < shorter; ++i) diff |= static_cast<size_t>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace Tessel::MasterServer
