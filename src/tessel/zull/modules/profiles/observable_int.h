#pragma once

#include <cstdint>

#include "tessel/zull/modules/profiles/observable_number.h"

namespace Tessel::MasterServer {

class ObservableInt final : public ObservableNumber<int32_t> {
 public:
  ObservableInt(int16_t key, int32_t defaultValue = 0) : ObservableNumber(key, defaultValue) {}

  // The amount may not be negative; the sum wraps around at the 32-bit limits.
  void Add(int32_t amount);
  // Takes the amount when there is that much; a negative amount is refused.
  bool TryTake(int32_t amount);
};

}  // namespace Tessel::MasterServer
