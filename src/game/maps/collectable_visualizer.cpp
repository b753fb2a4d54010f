/*
 * Recycles game objects between two lists, one for shown objects and one for the pool. Create
 * takes from the front of the pool, or instantiates the template under this transform when the
 * pool has nothing usable, and records the object as active. Destroy and DestroyAll switch objects
 * off and hand them back to the pool, so no object is freed here.
 */
#include "game/maps/collectable_visualizer.h"

#include <algorithm>
#include <random>

#include "base/slog/log.h"
#include "engine/objects.h"
#include "engine/physics_2d.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/item_registry.h"

namespace Vellgard {

engine::GameObject& CollectableVisualizer::Create(CollectableCollisionResult kind,
                                                  engine::Vector2 /*position*/) {
  engine::GameObject* shown = nullptr;
  // A pooled reference can resolve to null, so entries are dropped until a live one turns up. With
  // a null entry followed by a live one, the second is used and both leave the pool.
  while (shown == nullptr && !pool_.empty()) {
    shown = pool_.front().Get();
    pool_.erase(pool_.begin());
    if (shown != nullptr && shown->activeSelf()) Log::Error("Trying to use pooled object that is ACTIVE!");
  }
  if (shown == nullptr) shown = &engine::Instantiate(*collectableTemplate, &transform());
  // A reused object may still carry a scale from its last use, so it is reset.
  shown->transform().SetLocalScale({1.0F, 1.0F, 1.0F});

  auto* renderer = shown->GetComponentInChildren<engine::SpriteRenderer>(true);
  auto registry = ItemRegistry::Instance();
  auto item = registry ? registry->GetItem(ITEM_TYPE::COLLECTABLE, static_cast<std::int32_t>(kind)) : nullptr;
  if (item == nullptr || item->ItemSettings == nullptr) {
    Log::Error("Collectible " + std::to_string(static_cast<std::int32_t>(kind)) + " null");
  } else if (renderer != nullptr) {
    renderer->SetSprite(engine::Sprite::Load(item->ItemSettings->Sprite()));
  }

  static std::mt19937 random{std::random_device{}()};
  shown->transform().SetLocalEulerAngles(
      {0.0F, 0.0F, std::uniform_real_distribution<float>(0.0F, 360.0F)(random)});
  // Activation waits until scale, sprite and rotation are set, so the object does not appear with
  // its previous look.
  shown->SetActive(true);
  activeObjects_.emplace_back(shown);
  return *shown;
}

void CollectableVisualizer::Destroy(engine::GameObject& shown) {
  shown.SetActive(false);
  const engine::Ref<engine::GameObject> ref(shown);
  activeObjects_.erase(std::remove(activeObjects_.begin(), activeObjects_.end(), ref), activeObjects_.end());
  pool_.push_back(ref);
}

void CollectableVisualizer::DestroyAll() {
  for (const auto& shown : activeObjects_) {
    // Dead references are skipped here and then cleared with the list, so they do not enter the
    // pool.
    if (!shown) continue;
    shown->SetActive(false);
    pool_.push_back(shown);
  }
  activeObjects_.clear();
}

bool CollectableVisualizer::IsCollidingWithSomething(engine::Vector2 point, float radius) {
  return !engine::Physics2D::OverlapCircle(point, radius, engine::Physics2D::kAllLayers, 1).empty();
}

}  // namespace Vellgard
