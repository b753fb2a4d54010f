#pragma once

#include <array>
#include <cstdint>

namespace Vellgard {

// A square cell of the island; cell (0, 0) is centred on the origin.
struct Sector {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  struct Bounds {
    float MinX, MaxX, MinY, MaxY;
  };
  Bounds GetBounds(float sectorSize) const {
    return {static_cast<float>(X) * sectorSize, static_cast<float>(X + 1) * sectorSize,
            static_cast<float>(Y) * sectorSize, static_cast<float>(Y + 1) * sectorSize};
  }
  std::array<Sector, 4> GetAdjacentSectors() const { return {{{X - 1, Y}, {X + 1, Y}, {X, Y - 1}, {X, Y + 1}}}; }

  friend bool operator==(const Sector&, const Sector&) = default;
};

}  // namespace Vellgard
