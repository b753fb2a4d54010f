#include "tessel/zull/modules/profiles/observable_int.h"

#include <charconv>

#include "engine/exception.h"
#include "tessel/zull/modules/profiles/observable_io.h"

namespace Tessel::MasterServer {

namespace {

void RefuseNegative(int32_t amount) {
  if (amount < 0) {
    throw engine::ArgumentOutOfRangeException("The amount may not be negative\nParameter name: amount");
  }
}

}  // namespace

void ObservableInt::Add(int32_t amount) {
  RefuseNegative(amount);
  _value = static_cast<int32_t>(static_cast<uint32_t>(_value) + static_cast<uint32_t>(amount));
  MarkDirty();
}

void ObservableInt::Set(int32_t value) {
  _value = value;
  MarkDirty();
}

bool ObservableInt::TryTake(int32_t amount) {
  if (amount < 0 || amount > _value) return false;
  _value -= amount;
  MarkDirty();
  return true;
}

std::vector<uint8_t> ObservableInt::ToBytes() const {
  return ObservableIo::Written([&](Networking::EndianBinaryWriter& w) { w.Write(_value); });
}

void ObservableInt::FromBytes(std::span<const uint8_t> data) {
  ObservableIo::Read(data, [&](Networking::EndianBinaryReader& r) { _value = r.ReadInt32(); });
}

std::string ObservableInt::SerializeToString() const { return std::to_string(_value); }

void ObservableInt::DeserializeFromString(const std::string& value) {
  int32_t parsed = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  if (error != std::errc() || end != value.data() + value.size()) {
    throw engine::FormatException("The input string '" + value + "' was not in a correct format.");
  }
  _value = parsed;
}

void ObservableInt::ApplyUpdates(std::span<const uint8_t> data) {
  FromBytes(data);
  MarkDirty();
}

}  // namespace Tessel::MasterServer
