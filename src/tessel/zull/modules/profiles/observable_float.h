#pragma once

#include <cstdint>

#include "tessel/zull/modules/profiles/observable_number.h"

namespace Tessel::MasterServer {

class ObservableFloat final : public ObservableNumber<float> {
 public:
  ObservableFloat(int16_t key, float defaultValue = 0) : ObservableNumber(key, defaultValue) {}

  // The amount may not be negative.
  void Add(int32_t amount);
  // Takes the amount when there is that much; a negative amount is refused.
  bool TryTake(int32_t amount);
};

}  // namespace Tessel::MasterServer
