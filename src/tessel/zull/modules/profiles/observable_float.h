#pragma once

#include <cstdint>

#include "tessel/zull/modules/profiles/observable_base.h"

namespace Tessel::MasterServer {

class ObservableFloat final : public ObservableBase {
 public:
  ObservableFloat(int16_t key, float defaultValue = 0) : ObservableBase(key), _value(defaultValue) {}

  float Value() const { return _value; }
  // The amount may not be negative.
  void Add(int32_t amount);
  void Set(float value);
  // Takes the amount when there is that much; a negative amount is refused.
  bool TryTake(int32_t amount);

  std::vector<uint8_t> ToBytes() const override;
  void FromBytes(std::span<const uint8_t> data) override;
  // The shortest text that reads back as the same number.
  std::string SerializeToString() const override;
  void DeserializeFromString(const std::string& value) override;
  std::vector<uint8_t> GetUpdates() const override { return ToBytes(); }
  void ApplyUpdates(std::span<const uint8_t> data) override;
  void ClearUpdates() override {}

 private:
  float _value;
};

}  // namespace Tessel::MasterServer
