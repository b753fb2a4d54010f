/*
 * Turns a layer's place in rendererOrder into a sorting order once, at start.
 */
#include "game/player/player_render_item_sort_set.h"

#include <algorithm>

#include "engine/objects.h"
#include "engine/sprite_renderer.h"

namespace Vellgard {

std::int32_t ItemSortSet::GetSortingOrderForRenderer(RENDERER_ID id) {
  const auto at = std::find(rendererOrder.begin(), rendererOrder.end(), id) - rendererOrder.begin();
  // Shield at index 0 gives 10 and Hitbox at index 9 gives 1; an id not in the list would give 0.
  return static_cast<std::int32_t>(rendererOrder.size()) - static_cast<std::int32_t>(at);
}

void ItemSortSet::Start() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->SetSortingOrder(offset + GetSortingOrderForRenderer(renderer));
  }
  engine::Destroy(*this);
}

}  // namespace Vellgard
