#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/slog/log.h"

namespace Vellgard {

// Fills a registry's map from a content list in list order. A repeated id is a content
// error: the fill stops there with an error line and the map is left empty, so a registry
// never runs on half its content. Returns whether every entry went in.
template <class Map, class Settings, class IdOf>
bool FillRegistry(Map& map, const std::vector<std::shared_ptr<const Settings>>& items, std::string_view what,
                  IdOf idOf) {
  map.clear();
  for (const auto& item : items) {
    const auto id = idOf(*item);
    if (!map.emplace(id, item).second) {
      Log::Error("Duplicate " + std::string(what) + " id " + std::to_string(static_cast<long long>(id)) +
                 "; the registry is not loaded");
      map.clear();
      return false;
    }
  }
  return true;
}

}  // namespace Vellgard
