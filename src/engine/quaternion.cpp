/*
 * Builds, combines and reads back rotations stored as quaternions. Euler chains three AngleAxis
 * turns through the product operator, and eulerAngles undoes that same order, so the two must
 * change together. Most sums run in double and are narrowed to float at the end, which limits
 * rounding error. The rotation formulas expect unit length; normalized restores it.
 */
#include "engine/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// fmod keeps the sign, so -90 stays -90 and becomes 270.
float Normalise360(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  auto f = static_cast<float>(d);
  // A tiny negative such as -1e-9 becomes just under 360 and rounds up to 360 as a float, which
  // lies outside the range.
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  double len = axis.magnitude();
  // An axis without direction gives no turn.
  if (len == 0) return {};
  double half = degrees * kDegToRad / 2;
  // Dividing by the length lets the axis have any length. 90 degrees about y gives (0, 0.7071, 0,
  // 0.7071).
  double s = std::sin(half) / len;
  return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
          static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The rightmost factor turns first.
  return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as the same turn. Rounding can lift it just above 1, where
  // acos gives NaN, hence the min below.
  double dot = std::fabs(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w);
  return static_cast<float>(2 * std::acos(std::min(dot, 1.0)) * kRadToDeg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  const double s = std::clamp(static_cast<double>(t), 0.0, 1.0);
  double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
  // q and -q are the same turn: go the short way.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  double wa = 1 - s;
  double wb = s;
  // Nearly equal turns: the linear blend is exact enough and avoids dividing by ~0.
  if (dot < 0.9995) {
    const double theta = std::acos(std::min(dot, 1.0));
    const double sinTheta = std::sin(theta);
    // For a 90 degree turn at t = 0.5, theta is 45 degrees and both weights are 0.3827 / 0.7071 =
    // 0.5412.
    wa = std::sin((1 - s) * theta) / sinTheta;
    wb = std::sin(s * theta) / sinTheta;
  }
  // The linear blend comes out slightly short, so the length is restored.
  return Quaternion{static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                    static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)}
      .normalized();
}

Quaternion Quaternion::normalized() const {
  double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n == 0) return {};
  return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n),
          static_cast<float>(w / n)};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  double qx = x, qy = y, qz = z, qw = w;
  double sinX = 2 * (qw * qx - qy * qz);
  // Rounding can push the sine past 1, where asin gives NaN.
  sinX = std::clamp(sinX, -1.0, 1.0);
  double ex, ey, ez;
  // Reached within about 0.08 degrees of straight up or down, where y and z turn about the same
  // line: Euler(90, 30, 10) reads back as (90, 20, 0).
  if (std::fabs(sinX) > 0.999999) {
    // Gimbal lock: fold the z turn into y.
    ex = std::copysign(std::numbers::pi / 2, sinX);
    ey = std::atan2(2 * (qw * qy - qx * qz), 1 - 2 * (qy * qy + qz * qz));
    ez = 0;
  } else {
    // asin yields -90 to 90, so a larger x turn comes back as an equivalent set: Euler(120, 0, 0)
    // reads as (60, 180, 180).
    ex = std::asin(sinX);
    ey = std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy));
    ez = std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz));
  }
  return {Normalise360(ex * kRadToDeg), Normalise360(ey * kRadToDeg), Normalise360(ez * kRadToDeg)};
}

// Applies b first, then a; swapping them generally gives another rotation. The result is not
// renormalised, so long chains drift from unit length.
Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v' = v + 2w(u x v) + 2u x (u x v), u = (x, y, z)
  Vector3 u{q.x, q.y, q.z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  // For 90 degrees about y and v = (0,0,1), t is (1.414, 0, 0); the sum below is (0,0,1) + (1,0,0)
  // + (0,0,-1) = (1,0,0).
  Vector3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

}  // namespace engine
