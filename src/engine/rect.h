#pragma once

#include "engine/vector2.h"

namespace engine {

// Axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // The overlap of two rectangles (empty, not negative, when they do not meet).
  static Rect Intersect(const Rect& a, const Rect& b);
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Rect::Intersect(const Rect& a, const Rect& b) {
  const float x0 = a.x > b.x ? a.x : b.x;
  const float y0 = a.y > b.y ? a.y : b.y;
  const float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax();
  const float y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
  return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

}  // namespace engine
