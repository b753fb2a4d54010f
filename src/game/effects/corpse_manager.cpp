/*
 * Creates corpses and recycles them between two lists. Those on the ground sit in corpses_ with
 * the oldest first, and removed ones wait inactive in corpsePool_. A new corpse comes from the
 * oldest one when there are too many, then from the pool, and only then from the template.
 */
#include "game/effects/corpse_manager.h"

#include "engine/objects.h"
#include "engine/physics_2d.h"
#include "game/effects/corpse.h"

namespace Vellgard {

void CorpseManager::CreateCorpse(const PlayerRenderManager& look, engine::Vector3 position) {
  engine::GameObject* corpse = nullptr;
  if (corpses_.size() > CORPSE_MAX_COUNT) {
    // The oldest corpse is reused directly, without passing through the pool. If its object is
    // already gone, the pool is tried next.
    corpse = corpses_.front().Get();
    corpses_.erase(corpses_.begin());
    if (corpse != nullptr) corpse->SetActive(false);
  }
  // References to destroyed objects are dropped until a live one turns up.
  while (corpse == nullptr && !corpsePool_.empty()) {
    corpse = corpsePool_.front().Get();
    corpsePool_.erase(corpsePool_.begin());
  }
  if (corpse == nullptr) {
    if (!corpseTemplate) return;
    corpse = &engine::Instantiate(*corpseTemplate, &transform());
  }
  corpses_.emplace_back(corpse);
  if (auto* body = corpse->GetComponent<Corpse>()) body->Set(look, position);
}

// Leaves corpses_ untouched, so the caller has to remove the entry itself.
void CorpseManager::DestroyCorpse(engine::GameObject& corpse) {
  corpse.SetActive(false);
  corpsePool_.emplace_back(corpse);
}

void CorpseManager::DestroyAllCorpses() {
  for (const auto& corpse : corpses_) {
    if (corpse) DestroyCorpse(*corpse);
  }
  corpses_.clear();
}

void CorpseManager::DestroyCorpsesInWater() {
  // Runs backwards so that erasing an entry does not shift those still to be checked.
  for (auto i = corpses_.size(); i-- > 0;) {
    engine::GameObject* corpse = corpses_[i].Get();
    if (corpse == nullptr || !CheckIfInWater(*corpse)) continue;
    DestroyCorpse(*corpse);
    corpses_.erase(corpses_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Water means that no land collider lies within the circle. Its radius is the first child's x
// scale, or 0 without children.
bool CorpseManager::CheckIfInWater(const engine::GameObject& corpse) const {
  const engine::Transform& t = corpse.transform();
  const float radius = t.childCount() > 0 ? t.GetChild(0).localScale().x : 0.0F;
  const engine::Vector3 at = t.position();
  // Brings physics up to date with moved transforms before the query.
  engine::Physics2D::SyncTransforms();
  return engine::Physics2D::OverlapCircle({at.x, at.y}, radius, landMask, 1).empty();
}

}  // namespace Vellgard
