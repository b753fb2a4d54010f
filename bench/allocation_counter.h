#pragma once

#include <cstddef>

namespace bench {

// Heap allocations made so far by the benchmark program (its operator new counts them).
std::size_t AllocationCount();

}  // namespace bench
