/*
 * Loads the challenges through the shared registry fill, with a filter that keeps one map out.
 */
#include "game/game_settings/challenge_registry.h"

#include "game/game_settings/content_library.h"

namespace Vellgard {

void ChallengeRegistry::Load() {
  // The default content is asked for only when no list was set.
  const ContentLibrary* content = allItemList ? nullptr : ContentLibrary::Default();
  Fill(content ? content->challenges : nullptr, "challenge", OnChallengeRegistryLoaded,
       [](const ChallengeSettings& c) { return c.map != SCENE_IDS::Jormungandr; });
}

}  // namespace Vellgard
