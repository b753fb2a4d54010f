/*
 * Stores accessors of unrelated types in one map, keyed by the type argument of the call. Get must
 * name the same type as Set: an accessor stored under its concrete class is not found through its
 * interface.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "tessel/logging/logs.h"
#include "tessel/zull/type_name.h"

namespace Tessel::MasterServer {

// One database accessor per type.
class ZullDbAccessorFactory {
 public:
  template <class T>
  void SetAccessor(std::shared_ptr<T> accessor) {
    auto [it, inserted] = accessors_.try_emplace(std::type_index(typeid(T)));
    if (!inserted)
      Logs::Warn("Database accessor of type " + TypeName::Of<T>() + " was overwriten");
    it->second = std::move(accessor);
  }

  template <class T>
  std::shared_ptr<T> GetAccessor() const {
    auto it = accessors_.find(std::type_index(typeid(T)));
    // The cast fits because only SetAccessor<T> writes under T's key.
    return it == accessors_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> accessors_;
};

}  // namespace Tessel::MasterServer
