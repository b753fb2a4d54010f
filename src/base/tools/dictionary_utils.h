#pragma once

#include <type_traits>

namespace Vellgard {

// Helpers on maps of sequences: the insertion-ordered map (Find) and standard maps (find).
class DictionaryUtils {
 public:
  template <class Map>
  static bool IsNullOrEmpty(const Map* map) {
    return map == nullptr || map->empty();
  }

  // A copy of the sequence stored under the key, or an empty one when the key is absent.
  template <class Map, class Key>
  static auto GetOrEmpty(const Map& map, const Key& key) {
    if constexpr (requires { map.Find(key); }) {
      using Sequence = std::remove_cvref_t<decltype(*map.Find(key))>;
      const auto* found = map.Find(key);
      return found != nullptr ? *found : Sequence{};
    } else {
      using Sequence = typename Map::mapped_type;
      auto it = map.find(key);
      return it != map.end() ? it->second : Sequence{};
    }
  }
};

}  // namespace Vellgard
