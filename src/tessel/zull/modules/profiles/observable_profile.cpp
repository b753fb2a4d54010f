/*
 * Keeps properties by key, converts them to and from bytes and text, and tracks which ones
 * changed. A property's dirty event leads to OnDirtyProperty, which lists it as unsent and as
 * unsaved and then raises the profile's own events. GetUpdates writes the unsent ones in the same
 * block layout as ToBytes and leaves the list as it is, so a sender reads the updates first and
 * calls ClearUpdates afterwards. On the receiving side ApplyUpdates hands each block to the
 * property with its key.
 */
#include "tessel/zull/modules/profiles/observable_profile.h"

#include <algorithm>

#include "engine/exception.h"
#include "tessel/zull/modules/profiles/observable_io.h"

namespace Tessel::MasterServer {

namespace {

void AddOnce(std::vector<ObservableProfile::PropertyPtr>& set,
             const ObservableProfile::PropertyPtr& property) {
  if (std::find(set.begin(), set.end(), property) == set.end()) set.push_back(property);
}

std::vector<uint8_t> ReadBlock(Networking::EndianBinaryReader& reader) {
  int32_t length = reader.ReadInt32();
  // The length comes from the data, so it is checked against the bytes left before reading.
  reader.RequireAvailable(length);
  return reader.ReadBytes(length);
}

// A block is key, length, bytes: an integer property takes 2 + 4 + 4 = 10 bytes.
void WriteBlock(Networking::EndianBinaryWriter& writer, int16_t key, const std::vector<uint8_t>& bytes) {
  writer.Write(key);
  writer.Write(static_cast<int32_t>(bytes.size()));
  writer.Write(bytes);
}

}  // namespace

void ObservableProfile::AddProperty(PropertyPtr property) {
  if (!property) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'property')");
  int16_t key = property->Key();
  // Checked before anything is stored, so a refused property leaves the profile unchanged.
  if (_properties.ContainsKey(key)) {
    throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                    std::to_string(key));
  }
  _properties.Set(key, property);
  // A property may outlive its profile: the subscription goes with the profile.
  subscriptions_.push_back(
      property->OnDirty().Add([this](IObservableProperty& dirty) { OnDirtyProperty(dirty); }));
}

ObservableProfile::PropertyPtr ObservableProfile::GetProperty(int16_t key) const {
  const auto* property = _properties.Find(key);
  return property ? *property : nullptr;
}

std::vector<uint8_t> ObservableProfile::ToBytes() const {
  return ObservableIo::Written([&](Networking::EndianBinaryWriter& w) {
    w.Write(static_cast<int32_t>(_properties.size()));
    for (const auto& [key, property] : _properties) WriteBlock(w, key, property->ToBytes());
  });
}

void ObservableProfile::FromBytes(std::span<const uint8_t> data) {
  ObservableIo::Read(data, [&](Networking::EndianBinaryReader& r) {
    int32_t count = r.ReadInt32();
    for (int32_t i = 0; i < count; ++i) {
      int16_t key = r.ReadInt16();
      // The block is read before the lookup, so an unknown key still moves the reader on to the
      // next entry.
      auto bytes = ReadBlock(r);
      if (auto property = GetProperty(key)) property->FromBytes(bytes);
    }
  });
}

std::vector<uint8_t> ObservableProfile::GetUpdates() const {
  return ObservableIo::Written([&](Networking::EndianBinaryWriter& w) { GetUpdates(w); });
}

void ObservableProfile::GetUpdates(Networking::EndianBinaryWriter& writer) const {
  writer.Write(static_cast<int32_t>(_notBroadcastedProperties.size()));
  for (const auto& property : _notBroadcastedProperties)
    WriteBlock(writer, property->Key(), property->GetUpdates());
}

void ObservableProfile::ApplyUpdates(std::span<const uint8_t> data) {
  ObservableIo::Read(data, [&](Networking::EndianBinaryReader& r) { ApplyUpdates(r); });
}

void ObservableProfile::ApplyUpdates(Networking::EndianBinaryReader& reader) {
  int32_t count = reader.ReadInt32();
  // Entries are gathered first, so a read that throws partway leaves the properties as they were.
  Utils::OrderedMap<int16_t, std::vector<uint8_t>> entries;
  for (int32_t i = 0; i < count; ++i) {
    int16_t key = reader.ReadInt16();
    // For keys 3, 3, 4 the second block of 3 is still read, to reach 4, but TryAdd keeps the
    // first.
    entries.TryAdd(key, ReadBlock(reader));
  }
  for (const auto& [key, bytes] : entries) {
    if (auto property = GetProperty(key)) property->ApplyUpdates(bytes);
  }
}

// Leaves UnsavedProperties_ alone, because sending and saving are tracked apart.
void ObservableProfile::ClearUpdates() {
  for (const auto& property : _notBroadcastedProperties) property->ClearUpdates();
  _notBroadcastedProperties.clear();
}

Utils::OrderedMap<int16_t, std::string> ObservableProfile::ToStringsDictionary() const {
  Utils::OrderedMap<int16_t, std::string> texts;
  for (const auto& [key, property] : _properties) texts.Set(key, property->SerializeToString());
  return texts;
}

// A text that a number property cannot parse throws, with the entries before it already applied.
void ObservableProfile::FromStrings(const Utils::OrderedMap<int16_t, std::string>& values) {
  for (const auto& [key, text] : values) {
    if (auto property = GetProperty(key)) property->DeserializeFromString(text);
  }
}

void ObservableProfile::OnDirtyProperty(IObservableProperty& property) {
  auto shared = GetProperty(property.Key());
  if (!shared) return;
  AddOnce(_notBroadcastedProperties, shared);
  AddOnce(UnsavedProperties_, shared);
  // Both lists are filled before the events, so handlers already find the property in them.
  modified_.Invoke(*this);
  propertyUpdated_.Invoke(property.Key(), property);
}

}  // namespace Tessel::MasterServer
