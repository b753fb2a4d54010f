#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/event.h"

namespace Tessel::MasterServer {

// One typed value of a profile with its full, change and text forms.
class IObservableProperty {
 public:
  virtual ~IObservableProperty() = default;
  virtual int16_t Key() const = 0;
  virtual engine::Event<IObservableProperty&>& OnDirty() = 0;
  virtual std::vector<uint8_t> ToBytes() const = 0;
  virtual void FromBytes(std::span<const uint8_t> data) = 0;
  virtual std::string SerializeToString() const = 0;
  virtual void DeserializeFromString(const std::string& value) = 0;
  virtual std::vector<uint8_t> GetUpdates() const = 0;
  virtual void ApplyUpdates(std::span<const uint8_t> data) = 0;
  virtual void ClearUpdates() = 0;
};

}  // namespace Tessel::MasterServer
