/*
 * Shows a map tile as chosen or default and holds the kills needed for the maps. Start sets the
 * tile up at once when the account's data is there and otherwise waits for the load event. SetUp
 * then marks the tile chosen if its scene is the account's selected map.
 */
#include "game/ui/map_selector.h"

#include "game/network/player_account.h"
#include "game/ui/on_click.h"

namespace Vellgard {

const Tessel::Utils::OrderedMap<SCENE_IDS, int>& MapSelector::MAP_REQUIREMENTS() {
  static const Tessel::Utils::OrderedMap<SCENE_IDS, int> requirements = [] {
    Tessel::Utils::OrderedMap<SCENE_IDS, int> table;
    table.Set(SCENE_IDS::Valhalla, 0);
    table.Set(SCENE_IDS::Jormungandr, 5);
    table.Set(SCENE_IDS::Naglfar, 6);
    return table;
  }();
  return requirements;
}

// A scene that is not in the table is never met, whatever the kills. Jormungandr needs 5, so 4
// kills fail and 5 pass.
bool MapSelector::AreMapConditionsMet(int kills, SCENE_IDS scene) {
  const int* needed = MAP_REQUIREMENTS().Find(scene);
  return needed != nullptr && kills >= *needed;
}

void MapSelector::Start() {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account != nullptr && account->PlayerData()) return SetUp();
  const engine::Ref<MapSelector> self(this);
  playerDataLoaded_ = PlayerAccount::OnPlayerDataLoaded.Add([self] {
    if (MapSelector* tile = self.Get()) tile->SetUp();
  });
}

void MapSelector::SetUp() {
  // Once: a later document changes nothing about the tiles.
  playerDataLoaded_.Reset();
  // The qualified name is needed: inside the class a plain OnClick finds the member function.
  Vellgard::OnClick(button, this, &MapSelector::OnClick);
  if (auto* frame = frameImage.Get()) frame->sprite = frameDefaultSprite;
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account != nullptr && account->MapSelected() == sceneID) Choose(true);
}

void MapSelector::Choose(bool choose) {
  if (auto* frame = frameImage.Get()) frame->sprite = choose ? frameActiveSprite : frameDefaultSprite;
  if (auto* picture = image.Get()) picture->sprite = choose ? imageActiveSprite : imageDefaultSprite;
  if (choose) chosenSelector = engine::Ref<MapSelector>(this);
}

void MapSelector::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(button);
  map.Remap(frameImage);
  map.Remap(image);
}

}  // namespace Vellgard
