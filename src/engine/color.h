#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA in [0, 1], as sprites and widgets store it.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Each channel as a byte, rounded and clamped.
  std::uint8_t R8() const { return ToByte(r); }
  std::uint8_t G8() const { return ToByte(g); }
  std::uint8_t B8() const { return ToByte(b); }
  std::uint8_t A8() const { return ToByte(a); }

  friend bool operator==(const Color&, const Color&) = default;

  static Color Lerp(const Color& from, const Color& to, float t);
  // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nothing when malformed.
  static std::optional<Color> FromHex(std::string_view text);
  // The named colours rich text accepts ("red", "green", ...), case-insensitive.
  static std::optional<Color> FromName(std::string_view name);

 private:
  static std::uint8_t ToByte(float v);
};

}  // namespace engine
