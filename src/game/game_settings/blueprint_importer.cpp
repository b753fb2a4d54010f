/*
 * Picks the source of the blueprint definitions and returns the list by value, so callers may
 * change their copy.
 */
#include "game/game_settings/blueprint_importer.h"

#include "game/game_settings/content_library.h"

namespace Vellgard {

std::vector<std::shared_ptr<const BlueprintSettings>> BlueprintImporter::GetBlueprintSettings() const {
  // A set list wins even when it is empty; only a null one falls through.
  return list ? list->Items : ContentBlueprints();
}

std::vector<std::shared_ptr<const BlueprintSettings>> BlueprintImporter::ContentBlueprints() {
  const ContentLibrary* content = ContentLibrary::Default();
  return content ? content->blueprints->Items : std::vector<std::shared_ptr<const BlueprintSettings>>{};
}

}  // namespace Vellgard
