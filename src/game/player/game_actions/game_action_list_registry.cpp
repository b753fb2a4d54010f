/*
 * Fills a process-wide map of compiled blueprints on first demand and answers lookups from it. The
 * loaded flag is set after the whole list has been compiled, and clearing it makes the next lookup
 * compile again.
 */
#include "game/player/game_actions/game_action_list_registry.h"

#include <string>

#include "base/slog/log.h"
#include "game/game_settings/blueprint_importer.h"

namespace Vellgard {

void GameActionListRegistry::Init() {
  if (isLoaded_) return;
  engine::Ref<BlueprintImporter> importer = BlueprintImporter::Instance();
  const auto settings =
      importer != nullptr ? importer->GetBlueprintSettings() : BlueprintImporter::ContentBlueprints();
  for (const auto& blueprint : settings) {
    auto compiled = std::make_shared<const GameActionBlueprint>(blueprint->GetBlueprint());
    // emplace leaves an existing entry alone, so of two blueprints with id 7 the second is dropped
    // and its name logged.
    if (!blueprintList_.emplace(compiled->BlueprintID(), compiled).second) {
      Log::Error("Unable to add blueprint " + blueprint->name);
    }
  }
  isLoaded_ = true;
}

std::shared_ptr<const GameActionBlueprint> GameActionListRegistry::GetBlueprint(std::int32_t id) {
  if (!isLoaded_) Init();
  auto it = blueprintList_.find(id);
  // The shared pointer keeps a blueprint alive for its holder even after Unload.
  if (it != blueprintList_.end()) return it->second;
  Log::Error("Blueprint '" + std::to_string(id) + "' not found!", LogCategory::LOCAL_DATA);
  return nullptr;
}

void GameActionListRegistry::Unload() {
  blueprintList_.clear();
  isLoaded_ = false;
}

}  // namespace Vellgard
