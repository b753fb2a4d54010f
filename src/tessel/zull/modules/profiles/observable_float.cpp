#include "tessel/zull/modules/profiles/observable_float.h"

#include <charconv>

#include "engine/exception.h"
#include "tessel/zull/modules/profiles/observable_io.h"

namespace Tessel::MasterServer {

void ObservableFloat::Add(int32_t amount) {
  if (amount < 0)
    throw engine::ArgumentOutOfRangeException("The amount may not be negative\nParameter name: amount");
  _value += static_cast<float>(amount);
  MarkDirty();
}

void ObservableFloat::Set(float value) {
  _value = value;
  MarkDirty();
}

bool ObservableFloat::TryTake(int32_t amount) {
  if (amount < 0 || !(_value >= static_cast<float>(amount))) return false;
  _value -= static_cast<float>(amount);
  MarkDirty();
  return true;
}

std::vector<uint8_t> ObservableFloat::ToBytes() const {
  return ObservableIo::Written([&](Networking::EndianBinaryWriter& w) { w.Write(_value); });
}

void ObservableFloat::FromBytes(std::span<const uint8_t> data) {
  ObservableIo::Read(data, [&](Networking::EndianBinaryReader& r) { _value = r.ReadSingle(); });
}

std::string ObservableFloat::SerializeToString() const {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, _value);
  return std::string(text, end);
}

void ObservableFloat::DeserializeFromString(const std::string& value) {
  float parsed = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  if (error != std::errc() || end != value.data() + value.size()) {
    throw engine::FormatException("The input string '" + value + "' was not in a correct format.");
  }
  _value = parsed;
}

void ObservableFloat::ApplyUpdates(std::span<const uint8_t> data) {
  FromBytes(data);
  MarkDirty();
}

}  // namespace Tessel::MasterServer
