/*
 * Serves effect and projectile settings from two maps that Load fills, and recycles blood splash
 * objects through a pool. Lists set on the object win over the content library's, each on its own.
 */
#include "game/game_settings/visual_effect_registry.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "engine/objects.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/registry_fill.h"

namespace Vellgard {
namespace {

template <class Map, class Key>
typename Map::mapped_type FindOrUnset(const Map& map, Key id, const char* what) {
  if (auto it = map.find(id); it != map.end()) return it->second;
  Log::Error(std::string(what) + " settings missing for " + EnumExt::NameOf(id));
  // When the id asked for is Unset itself, this second search misses too and the result is null.
  auto fallback = map.find(Key::Unset);
  return fallback != map.end() ? fallback->second : nullptr;
}

}  // namespace

void VisualEffectRegistry::Load() {
  std::shared_ptr<const VisualEffectListSettings> effects = list;
  std::shared_ptr<const ProjectileListSettings> projectiles = projectileList;
  if (!effects || !projectiles) {
    const ContentLibrary* content = ContentLibrary::Default();
    // Without a content library neither map is touched, even if one of the two lists was set.
    if (content == nullptr) return;
    if (!effects) effects = content->visualEffects;
    if (!projectiles) projectiles = content->projectiles;
  }
  // The two fills are independent: a repeated effect id empties the effect map but leaves
  // projectiles to load.
  FillRegistry(visualEffectDictionary_, effects->items, "visual effect",
               [](const VisualEffectSettings& e) { return e.effectID; });
  FillRegistry(projectileDictionary_, projectiles->items, "projectile",
               [](const ProjectileSettings& p) { return p.projectileID; });
}

std::shared_ptr<const VisualEffectSettings> VisualEffectRegistry::GetEffectSettings(
    STATUS_EFFECT_ID id) const {
  return FindOrUnset(visualEffectDictionary_, id, "Visual effect");
}

std::shared_ptr<const ProjectileSettings> VisualEffectRegistry::GetProjectileSettings(
    PROJECTILE_ID id) const {
  return FindOrUnset(projectileDictionary_, id, "Projectile");
}

engine::Ref<engine::GameObject> VisualEffectRegistry::CreateBloodSplash() {
  // Takes the oldest splash first and drops entries that have become null, so the loop ends with a
  // usable object or an empty pool.
  while (!pooledBloodSplashes_.empty()) {
    engine::Ref<engine::GameObject> pooled = pooledBloodSplashes_.front();
    pooledBloodSplashes_.erase(pooledBloodSplashes_.begin());
    if (pooled != nullptr) return pooled;
  }
  if (bleedingTemplate == nullptr) {
    Log::Error("No blood splash template");
    return nullptr;
  }
  // The copy is parented to this registry's transform.
  return engine::Instantiate(*bleedingTemplate, &transform());
}

void VisualEffectRegistry::DestroyBloodSplash(engine::Ref<engine::GameObject> splash) {
  pooledBloodSplashes_.push_back(std::move(splash));
}

}  // namespace Vellgard
