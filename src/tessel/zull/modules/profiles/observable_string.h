/*
 * Holds a text property whose updates carry the whole text, since it has no partial form.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tessel/zull/modules/profiles/observable_base.h"

namespace Tessel::MasterServer {

class ObservableString final : public ObservableBase {
 public:
  ObservableString(int16_t key, std::string defaultValue = "")
      : ObservableBase(key), _value(std::move(defaultValue)) {}

  const std::string& Value() const { return _value; }
  void Set(std::string value);

  // The UTF-8 bytes, no count.
  std::vector<uint8_t> ToBytes() const override;
  void FromBytes(std::span<const uint8_t> data) override;
  std::string SerializeToString() const override { return _value; }
  // Sets the text without MarkDirty, so loading saved text is not reported as a change.
  void DeserializeFromString(const std::string& value) override { _value = value; }
  std::vector<uint8_t> GetUpdates() const override { return ToBytes(); }
  // No MarkDirty here, because FromBytes already calls it.
  void ApplyUpdates(std::span<const uint8_t> data) override { FromBytes(data); }
  void ClearUpdates() override {}

 private:
  std::string _value;
};

}  // namespace Tessel::MasterServer
