#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/exception.h"
#include "base/tools/enum_name_table.h"

namespace Vellgard {

// Name lookups on enums, through a per-type map built once from the enum's name table.
class EnumExt {
 public:
  template <class E>
  static const std::unordered_map<std::string_view, E>& GetEnumCache() {
    static const std::unordered_map<std::string_view, E> cache = [] {
      std::unordered_map<std::string_view, E> names;
      for (const auto& [name, value] : EnumNameTable<E>::kNames) names.emplace(name, value);
      return names;
    }();
    return cache;
  }

  template <class E>
  static bool Has(std::string_view name) {
    return GetEnumCache<E>().contains(name);
  }

  template <class E>
  static E ForName(std::string_view name) {
    const auto& cache = GetEnumCache<E>();
    auto it = cache.find(name);
    if (it == cache.end()) {
      throw engine::Exception("Enum value " + std::string(EnumNameTable<E>::kTypeName) + "." +
                              std::string(name) + " does not exist!");
    }
    return it->second;
  }

  // The value's name, or its number when it has none (as the value prints).
  template <class E>
  static std::string NameOf(E value) {
    for (const auto& [name, named] : EnumNameTable<E>::kNames) {
      if (named == value) return std::string(name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }
};

}  // namespace Vellgard
