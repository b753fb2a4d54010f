#pragma once

#include <unordered_map>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine {

// From the objects of an instantiated template to their copies.
class ObjectMap {
 public:
  void Add(const Object& original, Object& copy) { map_[&original] = &copy; }

  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }

  // Points `ref` at the copy of what it points at, when that is part of the template.
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (Object* copy = Find(ref.Get())) ref = Ref<T>(static_cast<T*>(copy));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
