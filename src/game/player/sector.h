#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace Vellgard {

// A square cell of the island; cell (0, 0) is centred on the origin.
struct Sector {
  // A cell's side.
  static constexpr float kSize = 20.0F;

  std::int32_t X = 0;
  std::int32_t Y = 0;

  struct Bounds {
    float MinX, MaxX, MinY, MaxY;
  };
  Bounds GetBounds(float sectorSize) const {
    return {static_cast<float>(X) * sectorSize, static_cast<float>(X + 1) * sectorSize,
            static_cast<float>(Y) * sectorSize, static_cast<float>(Y + 1) * sectorSize};
  }
  std::array<Sector, 4> GetAdjacentSectors() const {
    return {{{X - 1, Y}, {X + 1, Y}, {X, Y - 1}, {X, Y + 1}}};
  }

  // The cell of a coordinate: sign(p) * ceil((|p| - kSize / 2) / kSize), so cell 0 spans
  // [-10, 10], cell 1 (10, 30] and cell -1 [-30, -10).
  static std::int32_t CellOf(float p) {
    const auto whole = static_cast<std::int32_t>(std::ceil((std::fabs(p) - kSize / 2) / kSize));
    return p < 0.0F ? -whole : whole;
  }

  friend bool operator==(const Sector&, const Sector&) = default;
};

}  // namespace Vellgard
