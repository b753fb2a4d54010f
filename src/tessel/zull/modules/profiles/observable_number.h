#pragma once

#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/exception.h"
#include "tessel/zull/modules/profiles/observable_base.h"
#include "tessel/zull/modules/profiles/observable_io.h"

namespace Tessel::MasterServer {

// A number property: four big-endian bytes on the wire; as text, the shortest decimal form
// that reads back as the same number.
template <typename T>
class ObservableNumber : public ObservableBase {
  static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, float>);

 public:
  T Value() const { return _value; }
  void Set(T value) {
    _value = value;
    MarkDirty();
  }

  // The amount may not be negative; an integer sum wraps around at the 32-bit limits.
  void Add(int32_t amount) {
    if (amount < 0)
      throw engine::ArgumentOutOfRangeException("The amount may not be negative\nParameter name: amount");
    if constexpr (std::is_same_v<T, int32_t>) {
      _value = static_cast<int32_t>(static_cast<uint32_t>(_value) + static_cast<uint32_t>(amount));
    } else {
      _value += static_cast<T>(amount);
    }
    MarkDirty();
  }
  // Takes the amount when there is that much; a negative amount is refused.
  bool TryTake(int32_t amount) {
    if (amount < 0 || !(_value >= static_cast<T>(amount))) return false;
    _value -= static_cast<T>(amount);
    MarkDirty();
    return true;
  }

  std::vector<uint8_t> ToBytes() const override {
    return ObservableIo::Written([&](Networking::EndianBinaryWriter& w) { w.Write(_value); });
  }
  void FromBytes(std::span<const uint8_t> data) override {
    ObservableIo::Read(data, [&](Networking::EndianBinaryReader& r) {
      if constexpr (std::is_same_v<T, float>) {
        _value = r.ReadSingle();
      } else {
        _value = r.ReadInt32();
      }
    });
  }
  std::string SerializeToString() const override {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, _value);
    return std::string(text, end);
  }
  void DeserializeFromString(const std::string& value) override {
    T parsed{};
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc() || end != value.data() + value.size()) {
      throw engine::FormatException("The input string '" + value + "' was not in a correct format.");
    }
    _value = parsed;
  }
  std::vector<uint8_t> GetUpdates() const override { return ToBytes(); }
  void ApplyUpdates(std::span<const uint8_t> data) override {
    FromBytes(data);
    MarkDirty();
  }
  void ClearUpdates() override {}

 protected:
  ObservableNumber(int16_t key, T defaultValue) : ObservableBase(key), _value(defaultValue) {}

  T _value;
};

}  // namespace Tessel::MasterServer
