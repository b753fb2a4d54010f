#pragma once

#include <cstdint>

#include "tessel/zull/modules/profiles/observable_base.h"

namespace Tessel::MasterServer {

class ObservableInt final : public ObservableBase {
 public:
  ObservableInt(int16_t key, int32_t defaultValue = 0) : ObservableBase(key), _value(defaultValue) {}

  int32_t Value() const { return _value; }
  // The amount may not be negative; the sum wraps around at the 32-bit limits.
  void Add(int32_t amount);
  void Set(int32_t value);
  // Takes the amount when there is that much; a negative amount is refused.
  bool TryTake(int32_t amount);

  std::vector<uint8_t> ToBytes() const override;
  void FromBytes(std::span<const uint8_t> data) override;
  std::string SerializeToString() const override;
  void DeserializeFromString(const std::string& value) override;
  std::vector<uint8_t> GetUpdates() const override { return ToBytes(); }
  void ApplyUpdates(std::span<const uint8_t> data) override;
  void ClearUpdates() override {}

 private:
  int32_t _value;
};

}  // namespace Tessel::MasterServer
