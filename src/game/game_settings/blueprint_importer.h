#pragma once

#include <memory>
#include <vector>

#include "game/game_settings/blueprint_settings.h"
#include "game/system/singleton.h"

namespace Vellgard {

// Holds the list of every blueprint definition that the blueprint registry compiles.
class BlueprintImporter : public Singleton<BlueprintImporter> {
 public:
  // Set by the scene (or a test); when unset, the list of the content files.
  std::shared_ptr<const BlueprintListSettings> list;

  // The list's items; empty when there is no list and the content files did not load.
  std::vector<std::shared_ptr<const BlueprintSettings>> GetBlueprintSettings() const;
  // The blueprints of the content files; empty when they did not load.
  static std::vector<std::shared_ptr<const BlueprintSettings>> ContentBlueprints();
};

}  // namespace Vellgard
