/*
 * Converts colours to and from hex text and cuts random strings out of a GUID. ColorToHex writes
 * four bytes, while HexToColor reads back three, so alpha does not survive a round trip.
 */
#include "tessel/utils/vx_helper.h"

#include <cstdint>

#include "engine/exception.h"
#include "tessel/zull/guid.h"

namespace Tessel::Utils {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw engine::FormatException("Input string was not in a correct format.");
}

// Needs at + 1 to be inside the text, which HexToColor's length check ensures for offsets 0, 2 and
// 4. "80" gives 8 * 16 + 0 = 128.
std::uint8_t HexByte(std::string_view hex, size_t at) {
  return static_cast<std::uint8_t>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]));
}

}  // namespace

std::string VxHelper::ColorToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : {r, g, b, a}) {
    // High digit first, with leading zeros kept: 10 becomes "0A".
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 0x0F]);
  }
  return text;
}

engine::Color VxHelper::HexToColor(std::string_view hex) {
  if (hex.size() < 6) {
    throw engine::ArgumentOutOfRangeException(
        "Index and length must refer to a location within the string.\nParameter name: length");
  }
  return engine::Color::FromBytes(HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4));
}

std::string VxHelper::CreateRandomString(int length) {
  // Must precede the cast to size_t below, which would turn -1 into a huge length.
  if (length < 0)
    throw engine::ArgumentOutOfRangeException("length cannot be less than zero.\nParameter name: length");
  std::string guid = MasterServer::Guid::NewText();
  if (static_cast<size_t>(length) > guid.size()) {
    throw engine::ArgumentOutOfRangeException(
        "Index and length must refer to a location within the string.\nParameter name: length");
  }
  return guid.substr(0, static_cast<size_t>(length));
}

}  // namespace Tessel::Utils
