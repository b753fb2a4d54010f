/*
 * Adds to and takes from a float value, marking the property dirty after each change.
 */
#include "tessel/zull/modules/profiles/observable_float.h"

namespace Tessel::MasterServer {

void ObservableFloat::Add(int32_t amount) {
  if (amount < 0)
    throw engine::ArgumentOutOfRangeException("The amount may not be negative\nParameter name: amount");
  _value += static_cast<float>(amount);
  MarkDirty();
}

bool ObservableFloat::TryTake(int32_t amount) {
  // Written as a negated >= so that a NaN value refuses too.
  if (amount < 0 || !(_value >= static_cast<float>(amount))) return false;
  _value -= static_cast<float>(amount);
  MarkDirty();
  return true;
}

}  // namespace Tessel::MasterServer
