#pragma once

#include <bitset>

namespace replication {

// The most properties one root type may have; property numbers fit in 8 bits.
inline constexpr int kMaxProperties = 256;

using PropertyMask = std::bitset<kMaxProperties>;

}  // namespace replication
