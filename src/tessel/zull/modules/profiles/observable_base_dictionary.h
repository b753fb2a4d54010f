/*
 * Keeps a map together with a queue of the edits made to it, and converts both to bytes. SetValue
 * and Remove change the map, raise the dirty event and queue the edit. GetUpdates writes the queue
 * without emptying it, so ClearUpdates belongs after it. ApplyUpdates replays such data on another
 * map and queues nothing. Derived classes supply the encoding of keys and values, and each write
 * must match its read.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/profiles/observable_base.h"
#include "tessel/zull/modules/profiles/observable_io.h"

namespace Tessel::MasterServer {

// A dictionary property: the full form is every pair, the change form the queued sets and
// removes in the order they were made.
template <typename TKey, typename TValue>
class ObservableBaseDictionary : public ObservableBase {
 public:
  using Map = Utils::OrderedMap<TKey, TValue>;
  // These numbers go into the change form, so writer and reader must agree on them. ApplyUpdates
  // takes anything but RemoveOperation as a set.
  static constexpr uint8_t SetOperation = 0;
  static constexpr uint8_t RemoveOperation = 1;

  struct UpdateEntry {
    uint8_t Operation;
    TKey Key;
    TValue Value;
  };

  explicit ObservableBaseDictionary(int16_t key) : ObservableBase(key) {}
  ObservableBaseDictionary(int16_t key, const Map& defaultValues)
      : ObservableBase(key), _values(defaultValues) {}

  const Map& Values() const { return _values; }
  // Edits made through this reference are neither queued nor announced, so GetUpdates does not
  // carry them.
  Map& UnderlyingDictionary() { return _values; }
  std::vector<std::pair<TKey, TValue>> Pairs() const { return {_values.begin(), _values.end()}; }
  // A missing key gives a default value, such as 0 for an int, which looks the same as a stored 0.
  TValue GetValue(const TKey& key) const {
    const TValue* value = _values.Find(key);
    return value ? *value : TValue{};
  }

  void SetValue(const TKey& key, const TValue& value) {
    _values.Set(key, value);
    MarkDirty();
    _updates.push_back({SetOperation, key, value});
  }

  // Queues the remove also for a key that was not there.
  void Remove(const TKey& key) {
    _values.Remove(key);
    MarkDirty();
    // The value only fills the entry; GetUpdates leaves it out.
    _updates.push_back({RemoveOperation, key, TValue{}});
  }

  std::vector<uint8_t> ToBytes() const override {
    return ObservableIo::Written([&](Networking::EndianBinaryWriter& w) {
      w.Write(static_cast<int32_t>(_values.size()));
      for (const auto& [key, value] : _values) {
        WriteKey(key, w);
        WriteValue(value, w);
      }
    });
  }

  // Pairs already there and not in the data stay.
  void FromBytes(std::span<const uint8_t> data) override {
    ObservableIo::Read(data, [&](Networking::EndianBinaryReader& r) {
      int32_t count = r.ReadInt32();
      for (int32_t i = 0; i < count; ++i) {
        TKey key = ReadKey(r);
        // The key is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated, and the key's bytes come first.
        _values.Set(std::move(key), ReadValue(r));
      }
    });
  }

  // Setting "a" to 1 and then removing "b" gives the count 2, then 0, "a", 1, then 1, "b".
  std::vector<uint8_t> GetUpdates() const override {
    return ObservableIo::Written([&](Networking::EndianBinaryWriter& w) {
      w.Write(static_cast<int32_t>(_updates.size()));
      for (const auto& update : _updates) {
        w.Write(update.Operation);
        WriteKey(update.Key, w);
        if (update.Operation != RemoveOperation) WriteValue(update.Value, w);
      }
    });
  }

  // Marks once at the end, whatever the data held.
  void ApplyUpdates(std::span<const uint8_t> data) override {
    ObservableIo::Read(data, [&](Networking::EndianBinaryReader& r) {
      int32_t count = r.ReadInt32();
      for (int32_t i = 0; i < count; ++i) {
        uint8_t operation = r.ReadByte();
        TKey key = ReadKey(r);
        if (operation == RemoveOperation) {
          _values.Remove(key);
        } else {
          _values.Set(std::move(key), ReadValue(r));
        }
      }
    });
    MarkDirty();
  }

  void ClearUpdates() override { _updates.clear(); }

 protected:
  virtual void WriteValue(const TValue& value, Networking::EndianBinaryWriter& writer) const = 0;
  virtual TValue ReadValue(Networking::EndianBinaryReader& reader) const = 0;
  virtual void WriteKey(const TKey& key, Networking::EndianBinaryWriter& writer) const = 0;
  virtual TKey ReadKey(Networking::EndianBinaryReader& reader) const = 0;

  Map _values;
  // Repeated edits of one key stay as separate entries, and replaying them in order ends at the
  // last one.
  std::deque<UpdateEntry> _updates;
};

}  // namespace Tessel::MasterServer
