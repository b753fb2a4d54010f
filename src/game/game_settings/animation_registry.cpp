/*
 * Indexes the animations by id, from the list set on the registry or else from the default
 * content, and answers lookups with a fallback.
 */
#include "game/game_settings/animation_registry.h"

#include <string>

#include "base/slog/log.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/registry_fill.h"

namespace Vellgard {

void AnimationRegistry::Load() {
  std::shared_ptr<const AnimationListSettings> source = list;
  if (!source) {
    const ContentLibrary* content = ContentLibrary::Default();
    // With neither source the dictionary stays as it was, and lookups then log an error and return
    // null.
    if (content == nullptr) return;
    source = content->animations;
  }
  FillRegistry(dictionary_, source->items, "animation",
               [](const AnimationSettings& a) { return static_cast<std::int32_t>(a.animationID); });
}

std::shared_ptr<const AnimationSettings> AnimationRegistry::GetAnimationSettings(std::int32_t id) const {
  if (auto it = dictionary_.find(id); it != dictionary_.end()) return it->second;
  Log::Error("Animation settings missing for " + std::to_string(id));
  // A find, not operator[], since this method is const and must not insert an empty entry.
  auto fallback = dictionary_.find(0);
  return fallback != dictionary_.end() ? fallback->second : nullptr;
}

}  // namespace Vellgard
