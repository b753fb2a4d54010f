/*
 * Adds to and takes from an integer value, marking it dirty after each change.
 */
#include "tessel/zull/modules/profiles/observable_int.h"

namespace Tessel::MasterServer {

void ObservableInt::Add(int32_t amount) {
  if (amount < 0)
    throw engine::ArgumentOutOfRangeException("The amount may not be negative\nParameter name: amount");
  // Unsigned addition wraps without signed overflow: 2147483647 plus 1 gives -2147483648.
  _value = static_cast<int32_t>(static_cast<uint32_t>(_value) + static_cast<uint32_t>(amount));
  MarkDirty();
}

bool ObservableInt::TryTake(int32_t amount) {
  if (amount < 0 || amount > _value) return false;
  _value -= amount;
  MarkDirty();
  return true;
}

}  // namespace Tessel::MasterServer
