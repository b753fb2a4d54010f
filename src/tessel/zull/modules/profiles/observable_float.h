/*
 * Fixes the shared number property to float, with zero as the default start value.
 */
#pragma once

#include <cstdint>

#include "tessel/zull/modules/profiles/observable_number.h"

namespace Tessel::MasterServer {

class ObservableFloat final : public ObservableNumber<float> {
 public:
  ObservableFloat(int16_t key, float defaultValue = 0) : ObservableNumber(key, defaultValue) {}
};

}  // namespace Tessel::MasterServer
