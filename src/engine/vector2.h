/*
 * A pair of floats handled by value, with the arithmetic for 2D points and directions; the
 * compound operators reuse the plain ones.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root; enough for comparing lengths, if the limit is squared too.
  float sqrMagnitude() const { return x * x + y * y; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  // Division by zero is not caught and gives infinity or NaN.
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  // Compares the floats exactly, so results that differ by rounding are unequal.
  friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace engine
