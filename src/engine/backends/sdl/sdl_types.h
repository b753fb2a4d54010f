#pragma once

#include <cstdint>

namespace engine::sdl {

struct Rgba {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Pixel rectangle, y down from the top-left corner of the output.
struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

struct SizeI {
  int w = 0;
  int h = 0;
};

struct FontStyle {
  int size = 24;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

}  // namespace engine::sdl
