#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/event.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/profiles/iobservable_property.h"

namespace Tessel::MasterServer {

// A set of observable properties under 16-bit keys, with the profile's full form (every
// property) and change form (the properties changed since the last ClearUpdates).
class ObservableProfile {
 public:
  using PropertyPtr = std::shared_ptr<IObservableProperty>;
  using PropertyUpdateHandler = std::function<void(int16_t key, IObservableProperty& property)>;

  ObservableProfile() = default;
  virtual ~ObservableProfile() = default;
  ObservableProfile(const ObservableProfile&) = delete;
  ObservableProfile& operator=(const ObservableProfile&) = delete;

  engine::Event<int16_t, IObservableProperty&>& PropertyUpdated() { return propertyUpdated_; }
  engine::Event<ObservableProfile&>& Modified() { return modified_; }
  const std::vector<PropertyPtr>& UnsavedProperties() const { return UnsavedProperties_; }

  // A key that is already there is the caller's mistake.
  void AddProperty(PropertyPtr property);
  void Add(PropertyPtr property) { AddProperty(std::move(property)); }
  PropertyPtr GetProperty(int16_t key) const;
  template <typename T>
  std::shared_ptr<T> GetProperty(int16_t key) const {
    return std::dynamic_pointer_cast<T>(GetProperty(key));
  }
  int32_t PropertyCount() const { return static_cast<int32_t>(_properties.size()); }
  bool HasDirtyProperties() const { return !_notBroadcastedProperties.empty(); }
  auto begin() const { return _properties.begin(); }
  auto end() const { return _properties.end(); }

  std::vector<uint8_t> ToBytes() const;
  // Keys that no property has are skipped; properties not in the data keep their values.
  void FromBytes(std::span<const uint8_t> data);
  std::vector<uint8_t> GetUpdates() const;
  void GetUpdates(Networking::EndianBinaryWriter& writer) const;
  // Only the first entry of a key counts.
  void ApplyUpdates(std::span<const uint8_t> data);
  void ApplyUpdates(Networking::EndianBinaryReader& reader);
  void ClearUpdates();
  Utils::OrderedMap<int16_t, std::string> ToStringsDictionary() const;
  void FromStrings(const Utils::OrderedMap<int16_t, std::string>& values);

 protected:
  virtual void OnDirtyProperty(IObservableProperty& property);

  Utils::OrderedMap<int16_t, PropertyPtr> _properties;
  // Both in the order of the first change.
  std::vector<PropertyPtr> _notBroadcastedProperties;
  std::vector<PropertyPtr> UnsavedProperties_;

 private:
  engine::Event<int16_t, IObservableProperty&> propertyUpdated_;
  engine::Event<ObservableProfile&> modified_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Tessel::MasterServer
