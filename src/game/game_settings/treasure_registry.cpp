/*
 * Fills the chest registry, asking the content library only when allItemList is not set; the
 * filter accepts every chest.
 */
#include "game/game_settings/treasure_registry.h"

#include "game/game_settings/content_library.h"

namespace Vellgard {

void TreasureRegistry::Load() {
  const ContentLibrary* content = allItemList ? nullptr : ContentLibrary::Default();
  Fill(content ? content->treasures : nullptr, "treasure", OnTreasureRegistryLoaded,
       [](const TreasureSettings&) { return true; });
}

}  // namespace Vellgard
