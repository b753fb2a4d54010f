#pragma once

#include "replication/property_storage.h"

namespace replication {

// An instance that owns its values: a state, a command or an event. Instances come from
// their type's pool and are reset when taken again.
class ReplicatedRoot {
 public:
  virtual ~ReplicatedRoot() = default;
  ReplicatedRoot(const ReplicatedRoot&) = delete;
  ReplicatedRoot& operator=(const ReplicatedRoot&) = delete;

  PropertyStorage& Storage() { return storage_; }
  const PropertyStorage& Storage() const { return storage_; }
  const TypeDescriptor& Meta() const { return storage_.Meta(); }

  // Back to the values of a new instance.
  virtual void ResetInstance() { storage_.Reset(); }

 protected:
  ReplicatedRoot(const TypeDescriptor& meta, StorageKind kind) : storage_(meta, kind) {}

 private:
  PropertyStorage storage_;
};

}  // namespace replication
