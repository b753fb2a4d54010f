/*
 * Keeps one shared set of templates, built on demand from what Install stored. Install has to run
 * first, since Get returns an empty list until then. After that, Get builds the set under one
 * holder that outlives scene changes, and each call returns a copy of the list.
 */
#include "game/maps/match_prefabs.h"

#include <algorithm>
#include <memory>

#include "engine/objects.h"
#include "game/maps/match_templates.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_pool_parts.h"
#include "platform/stored_settings.h"
#include "schema/replication_entity_ids.h"

namespace Vellgard {

void MatchPrefabs::Install(const MapRegistry::Maps& maps) {
  installed_ = true;
  layers_ = maps.layers;
  const auto withSerpent = std::find_if(maps.maps.begin(), maps.maps.end(),
                                        [](const MapSettings& m) { return m.serpent.has_value(); });
  // Without a serpent map the count stays as it was, which is 5 at first.
  if (withSerpent != maps.maps.end()) serpentSegments_ = withSerpent->serpent->segments;
  PlayerObjectParts::Set(std::make_shared<PlayerPoolParts>());
  PlayerControllerClient::SetSettings(&platform::StoredSettings::Default());
}

MatchPrefabs::Templates MatchPrefabs::Get() {
  if (!installed_) return {};
  // One missing template is enough to rebuild the whole set; the survivors are destroyed first, so
  // none is left beside its replacement.
  const bool made =
      !templates_.empty() && std::all_of(templates_.begin(), templates_.end(),
                                         [](const auto& entry) { return entry.second != nullptr; });
  if (made) return templates_;
  for (auto& entry : templates_) {
    if (entry.second != nullptr) engine::Destroy(entry.second.Get());
  }
  auto& holder = engine::GameObject::Create("Match Templates");
  engine::KeepAcrossScenes(holder);
  engine::Transform* parent = &holder.transform();
  templates_ = {
      {ReplicationEntityIds::PlayerControllerClientEntity, MatchTemplates::Player(parent, layers_)},
      {ReplicationEntityIds::JormungandrEntity, MatchTemplates::Serpent(parent, serpentSegments_)},
      {ReplicationEntityIds::NaglfarEntity, MatchTemplates::ShipController(parent)},
      {ReplicationEntityIds::Leaderboard, MatchTemplates::Leaderboard(parent)},
  };
  return templates_;
}

}  // namespace Vellgard
