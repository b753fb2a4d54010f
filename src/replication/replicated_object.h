#pragma once

#include <string>

#include "replication/property_storage.h"

namespace replication {

// A view on a run of properties of a root instance, starting at a base number: the root
// itself, a nested object or a command block. Generated accessors use own numbers.
class ReplicatedObject {
 public:
  ReplicatedObject(PropertyStorage& storage, int base) : storage_(&storage), base_(base) {}

  int BaseNumber() const { return base_; }

 protected:
  int32_t GetInt(int i) const { return storage_->Value(base_ + i).Int; }
  float GetFloat(int i) const { return storage_->Value(base_ + i).Float; }
  bool GetBool(int i) const { return storage_->Value(base_ + i).Bool; }
  const std::string& GetString(int i) const { return storage_->Value(base_ + i).String; }
  Vector3 GetVector(int i) const { return storage_->Value(base_ + i).Vector; }

  void SetInt(int i, int32_t v) { storage_->SetInt(base_ + i, v); }
  void SetFloat(int i, float v) { storage_->SetFloat(base_ + i, v); }
  void SetBool(int i, bool v) { storage_->SetBool(base_ + i, v); }
  void SetString(int i, const std::string& v) { storage_->SetString(base_ + i, v); }
  void SetVector(int i, Vector3 v) { storage_->SetVector(base_ + i, v); }

 private:
  PropertyStorage* storage_;
  int base_;
};

// A nested object of a state (single or an array element).
class NestedObject : public ReplicatedObject {
 public:
  using ReplicatedObject::ReplicatedObject;
};

// One block of a command.
class CommandData : public ReplicatedObject {
 public:
  using ReplicatedObject::ReplicatedObject;
};

}  // namespace replication
