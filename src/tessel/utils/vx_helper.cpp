#include "tessel/utils/vx_helper.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/exception.h"

namespace Tessel::Utils {
namespace {

// A version-4 GUID: 8-4-4-4-12 lower-case hex digits.
std::string NewGuidText() {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::array<std::uint8_t, 16> bytes;
  for (size_t i = 0; i < bytes.size(); i += 8) {
    std::uint64_t word = random();
    for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0F]);
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw engine::FormatException("Input string was not in a correct format.");
}

std::uint8_t HexByte(std::string_view hex, size_t at) {
  return static_cast<std::uint8_t>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]));
}

}  // namespace

std::string VxHelper::ColorToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : {r, g, b, a}) {
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 0x0F]);
  }
  return text;
}

ui::Color VxHelper::HexToColor(std::string_view hex) {
  if (hex.size() < 6) {
    throw engine::ArgumentOutOfRangeException(
        "Index and length must refer to a location within the string.\nParameter name: length");
  }
  return ui::Color::FromBytes(HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4));
}

std::string VxHelper::CreateRandomString(int length) {
  if (length < 0)
    throw engine::ArgumentOutOfRangeException("length cannot be less than zero.\nParameter name: length");
  std::string guid = NewGuidText();
  if (static_cast<size_t>(length) > guid.size()) {
    throw engine::ArgumentOutOfRangeException(
        "Index and length must refer to a location within the string.\nParameter name: length");
  }
  return guid.substr(0, static_cast<size_t>(length));
}

}  // namespace Tessel::Utils
