#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/game_settings/action_settings.h"
#include "game/system/singleton.h"

namespace Vellgard {

struct AnimationListSettings {
  std::vector<std::shared_ptr<const AnimationSettings>> items;
};

// The body animations by animation id.
class AnimationRegistry : public Singleton<AnimationRegistry> {
 public:
  // Set by the scene or a test; else the content files' list.
  std::shared_ptr<const AnimationListSettings> list;

  const std::unordered_map<std::int32_t, std::shared_ptr<const AnimationSettings>>& AnimationDictionary()
      const {
    return dictionary_;
  }

  // Falls back to the animation of id 0 (with an error line); nothing when that is missing too.
  std::shared_ptr<const AnimationSettings> GetAnimationSettings(std::int32_t id) const;

  void Load();

 protected:
  void Start() override { Load(); }

 private:
  std::unordered_map<std::int32_t, std::shared_ptr<const AnimationSettings>> dictionary_;
};

}  // namespace Vellgard
