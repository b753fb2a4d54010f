/*
 * Fixes the shared number property to 32-bit integers, starting at zero unless given another
 * value.
 */
#pragma once

#include <cstdint>

#include "tessel/zull/modules/profiles/observable_number.h"

namespace Tessel::MasterServer {

class ObservableInt final : public ObservableNumber<int32_t> {
 public:
  ObservableInt(int16_t key, int32_t defaultValue = 0) : ObservableNumber(key, defaultValue) {}
};

}  // namespace Tessel::MasterServer
