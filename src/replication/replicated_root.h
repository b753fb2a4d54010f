#pragma once

#include <memory>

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

// A pooled instance of meta's type as T; null when that type makes no T.
template <typename T>
std::unique_ptr<T> CreateInstanceOf(TypeDescriptor& meta) {
  auto root = meta.CreateInstance();
  auto* typed = dynamic_cast<T*>(root.get());
  if (typed == nullptr) {
    return nullptr;
  }
  root.release();
  return std::unique_ptr<T>(typed);
}

// Hands an instance back to its type's pool.
inline void ReturnToPool(std::unique_ptr<ReplicatedRoot> instance) {
  if (instance) {
    auto& meta = const_cast<TypeDescriptor&>(instance->Meta());
    meta.ReturnInstance(std::move(instance));
  }
}

}  // namespace replication
