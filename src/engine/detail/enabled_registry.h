#pragma once

#include <algorithm>
#include <vector>

#include "engine/ref.h"

namespace engine::detail {

// The enabled components of one kind, in the order they were enabled. Components add
// themselves in OnEnable and leave in OnDisable; destroyed ones read as gone.
template <class T>
class EnabledRegistry {
 public:
  static void Add(T* component) {
    auto& list = List();
    const Ref<T> ref(component);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
  }
  static void Remove(T* component) { std::erase(List(), Ref<T>(component)); }
  static std::vector<T*> Live() {
    auto& list = List();
    std::erase_if(list, [](const Ref<T>& r) { return r == nullptr; });
    std::vector<T*> live;
    live.reserve(list.size());
    for (const auto& r : list) live.push_back(r.Get());
    return live;
  }

 private:
  static std::vector<Ref<T>>& List() {
    static std::vector<Ref<T>> list;
    return list;
  }
};

}  // namespace engine::detail
