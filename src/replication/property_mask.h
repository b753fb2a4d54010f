#pragma once

#include <bitset>

namespace replication {

// The most properties one root type may have; property numbers fit in 8 bits.
inline constexpr int kMaxProperties = 256;

using PropertyMask = std::bitset<kMaxProperties>;

// Calls f with each set property number below count, in order.
template <typename F>
void ForEachProperty(const PropertyMask& mask, int count, F&& f) {
  for (size_t n = mask._Find_first(); n < static_cast<size_t>(count); n = mask._Find_next(n)) {
    f(static_cast<int>(n));
  }
}

}  // namespace replication
