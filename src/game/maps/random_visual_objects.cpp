/*
 * Places copies of one template around the spawn points, each with its own random spawn point,
 * offset, size and angle. All draws come from one generator, so the same seed and the same inputs
 * repeat the layout.
 */
#include "game/maps/random_visual_objects.h"

#include "engine/objects.h"
#include "engine/sprite_renderer.h"

namespace Vellgard {

void RandomVisualObjects::Generate(const std::vector<engine::Ref<engine::Transform>>& spawnPoints) {
  // Without spawn points there is nowhere to scatter around.
  if (spawnPoints.empty() || !visualObjectTemplate) return;
  for (const RandomVisualObject& entry : objects) {
    for (std::int32_t n = 0; n < entry.Count; ++n) {
      auto& placed = engine::Instantiate(*visualObjectTemplate, &transform());
      // Both ends are included, hence the minus one; the early return for an empty list keeps it
      // from wrapping.
      std::uniform_int_distribution<std::size_t> pick(0, spawnPoints.size() - 1);
      const engine::Ref<engine::Transform>& spawn = spawnPoints[pick(random_)];
      engine::Vector3 at = spawn ? spawn->localPosition() : engine::Vector3{};
      at.x += Range(-10.0F, 10.0F);
      at.y += Range(-10.0F, 10.0F);
      placed.transform().SetLocalPosition(at);
      // Shrinks x and y alike, to between 0.5 and 1.
      const float s = Range(0.0F, 0.5F);
      placed.transform().SetLocalScale({1.0F - s, 1.0F - s, 0.0F});
      placed.transform().SetLocalEulerAngles({0.0F, 0.0F, Range(0.0F, 360.0F)});
      if (auto* renderer = placed.GetComponentInChildren<engine::SpriteRenderer>(true))
        renderer->SetSprite(entry.Sprite);
      // Switched on last, once place, size and sprite are set.
      placed.SetActive(true);
    }
  }
}

}  // namespace Vellgard
