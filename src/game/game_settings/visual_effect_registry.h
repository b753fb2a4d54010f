#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/game_settings/visual_effect_settings.h"
#include "game/system/singleton.h"

namespace Vellgard {

// The look of each status effect, the pictures of projectiles, and a pool of blood splashes.
class VisualEffectRegistry : public Singleton<VisualEffectRegistry> {
 public:
  // Set by the scene or a test; else the content files' lists.
  std::shared_ptr<const VisualEffectListSettings> list;
  std::shared_ptr<const ProjectileListSettings> projectileList;
  // Object templates, set by the scene.
  engine::Ref<engine::GameObject> projectileTemplate;
  engine::Ref<engine::GameObject> bleedingTemplate;

  const engine::Ref<engine::GameObject>& ProjectileTemplate() const { return projectileTemplate; }
  const engine::Ref<engine::GameObject>& BleedingTemplate() const { return bleedingTemplate; }

  // Fall back to the entry of Unset (with an error line); nothing when that is missing too.
  std::shared_ptr<const VisualEffectSettings> GetEffectSettings(STATUS_EFFECT_ID id) const;
  std::shared_ptr<const ProjectileSettings> GetProjectileSettings(PROJECTILE_ID id) const;

  // A pooled splash taken out of the pool, or a new copy of the template under this object;
  // the caller places and activates it. Null (with an error line) without a template.
  engine::Ref<engine::GameObject> CreateBloodSplash();
  // Back into the pool; the caller deactivates it first.
  void DestroyBloodSplash(engine::Ref<engine::GameObject> splash);

  void Load();

 protected:
  void Start() override { Load(); }

 private:
  std::unordered_map<STATUS_EFFECT_ID, std::shared_ptr<const VisualEffectSettings>> visualEffectDictionary_;
  std::unordered_map<PROJECTILE_ID, std::shared_ptr<const ProjectileSettings>> projectileDictionary_;
  std::vector<engine::Ref<engine::GameObject>> pooledBloodSplashes_;
};

}  // namespace Vellgard
