#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/slog/log.h"
#include "engine/event.h"
#include "game/game_settings/registry_fill.h"
#include "game/system/singleton.h"

namespace Vellgard {

// A registry component of content entries by id, filled once when it starts from its list
// (set by the scene or a test, else the content files' list). `IsLoaded` is class-wide.
template <class T, class Settings, class List>
class IdRegistry : public Singleton<T> {
 public:
  using Dictionary = std::unordered_map<std::int32_t, std::shared_ptr<const Settings>>;

  static bool IsLoaded() { return isLoaded_; }
  // Forgets that a registry was loaded, so that another content set can load (tests).
  static void Unload() { isLoaded_ = false; }

  std::shared_ptr<const List> allItemList;

 protected:
  // Adds the entries that `keep` accepts, in list order; a repeated id leaves the registry
  // not loaded. Raises `loaded` once loaded.
  template <class Keep>
  void Fill(const std::shared_ptr<const List>& contentList, const char* what, const engine::Event<>& loaded,
            Keep keep) {
    const std::shared_ptr<const List> source = allItemList ? allItemList : contentList;
    if (!source) return;
    std::vector<std::shared_ptr<const Settings>> kept;
    for (const auto& entry : source->items) {
      if (keep(*entry)) kept.push_back(entry);
    }
    if (!FillRegistry(dictionary_, kept, what, [](const Settings& s) { return s.ID(); })) return;
    isLoaded_ = true;
    loaded.Invoke();
  }

  // Nothing, with the line "<What> <id> not found!", for an id it does not hold.
  std::shared_ptr<const Settings> Find(std::int32_t id, const char* what) const {
    if (auto it = dictionary_.find(id); it != dictionary_.end()) return it->second;
    Log::Error(std::string(what) + " " + std::to_string(id) + " not found!");
    return nullptr;
  }

  Dictionary dictionary_;

 private:
  static inline bool isLoaded_ = false;
};

}  // namespace Vellgard
