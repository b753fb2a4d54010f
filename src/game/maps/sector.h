#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Vellgard {

// Key of a square map cell of 20 units; cell 0 is centred on the origin.
struct Sector {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend bool operator==(const Sector&, const Sector&) = default;

  // sign(p) * ceil((|p| - 10) / 20): cell 0 spans [-10, 10], cell 1 (10, 30], cell -1 [-30, -10).
  static std::int32_t CellOf(float p) {
    const auto whole = static_cast<std::int32_t>(std::ceil((std::fabs(p) - 10.0F) / 20.0F));
    return p < 0.0F ? -whole : whole;
  }
  static Sector Of(float x, float y) { return {CellOf(x), CellOf(y)}; }
};

}  // namespace Vellgard

template <>
struct std::hash<Vellgard::Sector> {
  std::size_t operator()(const Vellgard::Sector& s) const noexcept {
    return std::hash<std::int64_t>{}((static_cast<std::int64_t>(s.X) << 32) ^
                                     static_cast<std::uint32_t>(s.Y));
  }
};
