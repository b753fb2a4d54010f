#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/color.h"

namespace Tessel::Utils {

class VxHelper {
 public:
  // The first `length` characters of a new random GUID in its hyphenated lower-case form
  // (36 characters at most). Throws ArgumentOutOfRangeException outside [0, 36].
  static std::string CreateRandomString(int length);
  // Red, green, blue and alpha as two upper-case hex digits each ("FF8000FF").
  static std::string ColorToHex(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // Red, green and blue from the first six hex digits, alpha 1; the rest is ignored.
  // Throws ArgumentOutOfRangeException for fewer than six characters, FormatException for
  // a character that is not a hex digit.
  static engine::Color HexToColor(std::string_view hex);
};

}  // namespace Tessel::Utils
