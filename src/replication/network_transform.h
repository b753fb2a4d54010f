#pragma once

#include <functional>

#include "replication/property_storage.h"

namespace replication {

// The entity's replicated position. The owner writes the scene transform's position into
// it; the other peers bind their scene transform, which receives every new position.
class NetworkTransform {
 public:
  using Target = std::function<void(const Vector3& position)>;

  NetworkTransform(PropertyStorage& storage, int number) : storage_(&storage), number_(number) {}

  Vector3 Position() const { return storage_->Value(number_).Vector; }
  void SetPosition(Vector3 position) { storage_->SetVector(number_, position); }
  void SetTransforms(Target target) { target_ = std::move(target); }
  int Number() const { return number_; }

  // The layer, after a new position was applied.
  void Received() const {
    if (target_) {
      target_(Position());
    }
  }
  void Unbind() { target_ = nullptr; }

 private:
  PropertyStorage* storage_;
  int number_;
  Target target_;
};

}  // namespace replication
