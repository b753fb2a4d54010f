#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/maps/scene_ids.h"
#include "tessel/utils/ordered_map.h"
#include "ui/button.h"
#include "ui/image.h"

namespace Vellgard {

// A map tile of the menu: shown chosen when its map is the selected one.
class MapSelector final : public engine::Behaviour {
 public:
  // Kills needed for each map.
  static const Tessel::Utils::OrderedMap<SCENE_IDS, int>& MAP_REQUIREMENTS();
  // The tile last chosen.
  static inline engine::Ref<MapSelector> chosenSelector;

  SCENE_IDS sceneID = SCENE_IDS::Valhalla;
  engine::Ref<ui::Button> button;
  engine::Ref<ui::Image> frameImage;
  engine::Ref<ui::Image> image;
  std::string frameDefaultSprite;
  std::string frameActiveSprite;
  std::string imageDefaultSprite;
  std::string imageActiveSprite;

  static bool AreMapConditionsMet(int kills, SCENE_IDS scene);
  void Choose(bool choose);
  void OnClick() {}

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void SetUp();

  engine::Subscription playerDataLoaded_;
};

}  // namespace Vellgard
