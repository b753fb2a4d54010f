#pragma once

#include <string>

#include "game/maps/scene_ids.h"

namespace Vellgard {

// The match music of one map.
struct MUSIC_FOR_MAP {
  SCENE_IDS Scene = SCENE_IDS::Unset;
  std::string Clip;
};

}  // namespace Vellgard
