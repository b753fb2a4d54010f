#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vector3.h"
#include "game/system/singleton.h"

namespace Vellgard {

class PlayerRenderManager;

// Makes and recycles the corpses of the match, at most 51 on the map.
class CorpseManager final : public Singleton<CorpseManager> {
 public:
  static constexpr std::size_t CORPSE_MAX_COUNT = 50;

  engine::Ref<engine::GameObject> corpseTemplate;
  int landMask = 0;

  // A corpse with the dead player's look where it fell.
  void CreateCorpse(const PlayerRenderManager& look, engine::Vector3 position);
  void DestroyCorpse(engine::GameObject& corpse);
  void DestroyAllCorpses();
  void DestroyCorpsesInWater();
  bool CheckIfInWater(const engine::GameObject& corpse) const;

  std::size_t CorpseCount() const { return corpses_.size(); }
  std::size_t PoolCount() const { return corpsePool_.size(); }
  const std::vector<engine::Ref<engine::GameObject>>& Corpses() const { return corpses_; }

 private:
  std::vector<engine::Ref<engine::GameObject>> corpsePool_;
  std::vector<engine::Ref<engine::GameObject>> corpses_;
};

}  // namespace Vellgard
