#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/ui/chests/treasure_chest_manager.h"

namespace Vellgard {

// The reveal panel and the templates it places, built in code: the chests by their picture
// names, the card table with twelve slots, the cards with their flip animation and reward
// panel, and the summary grid.
struct TreasureRevealTemplates {
  static constexpr int kSlots = 12;
  static constexpr const char* kCardController = "TreasureCard";

  // The panel under the canvas, hidden until a reveal opens.
  static engine::Ref<TreasureChestManager> Build(engine::GameObject& canvas);
};

}  // namespace Vellgard
