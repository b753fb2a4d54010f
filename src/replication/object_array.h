#pragma once

#include <vector>

#include "replication/property_storage.h"

namespace replication {

// A fixed array of nested objects; element i starts at first + i * stride.
template <typename T>
class ObjectArray {
 public:
  ObjectArray(PropertyStorage& storage, int first, int stride, int length) {
    items_.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
      items_.emplace_back(storage, first + i * stride);
    }
  }

  int Length() const { return static_cast<int>(items_.size()); }
  T& operator[](int index) { return items_.at(static_cast<size_t>(index)); }
  const T& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }

 private:
  std::vector<T> items_;
};

}  // namespace replication
