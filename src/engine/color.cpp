/*
 * Converts colours to and from bytes, hex text and names. FromHex and FromName both build their
 * result through FromBytes and return nothing for text they do not recognise. Name matching folds
 * ASCII letters only, so it does not depend on the locale.
 */
#include "engine/color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Returns -1 for a character that is no hex digit, which FromHex uses to reject the text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Packed with red in the top byte and alpha in the lowest.
struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};

// Here "green" is the darker 0x008000, while "lime" has the full green channel.
constexpr std::array<NamedColor, 24> kNamedColors{{
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},    {"transparent", 0x00000000},
}};

}  // namespace

std::uint8_t Color::ToByte(float v) {
  // Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds up to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  // t is not clamped, so values outside 0 to 1 extrapolate: from 0.2 to 0.6 at t = 1.5 gives 0.8.
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view text) {
  // The two accepted lengths leave 6 or 8 digits, so text[i + 1] below stays in range.
  if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha starts at 255 for the short form: "#FF8000" gives 255, 128, 0, 255.
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[k] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> Color::FromName(std::string_view name) {
  for (const auto& named : kNamedColors) {
    if (EqualsIgnoreCase(named.name, name)) {
      // Each cast keeps the low eight bits, so 0xffa500ff splits into 255, 165, 0, 255.
      const auto v = named.rgba;
      return FromBytes(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                       static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
    }
  }
  return std::nullopt;
}

}  // namespace engine
