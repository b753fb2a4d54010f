#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/quaternion.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/task.h"
#include "engine/transform.h"
#include "engine/vector3.h"

namespace Vellgard {

class PlayerRenderManager;

// What a dead player left on the ground: a pool of blood that spreads, then copies of the
// weapons the player held.
class Corpse final : public engine::Behaviour {
 public:
  static constexpr float TARGET_BLOOD_SCALE = 1.0F;
  static constexpr float BLEEDING_SPEED = 0.625F;

  engine::Ref<engine::SpriteRenderer> mainWeapon;
  engine::Ref<engine::SpriteRenderer> offHandWeapon;
  engine::Ref<engine::Transform> bloodNew;

  // Takes the dead player's look now (the player object may be reused before the weapons
  // show) and starts the blood.
  void Set(const PlayerRenderManager& look, engine::Vector3 position);
  float RemainsScale() const { return remainsScale_; }
  float Growth() const { return growth_; }
  // One frame of the remains; false once the weapons show.
  bool Bleed(float frameTime);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override {
    map.Remap(mainWeapon);
    map.Remap(offHandWeapon);
    map.Remap(bloodNew);
  }

 private:
  struct WeaponCopy {
    std::shared_ptr<const engine::Sprite> sprite;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
  };
  static WeaponCopy CopyHand(const engine::Ref<engine::SpriteRenderer>& weapon,
                             const engine::Ref<engine::SpriteRenderer>& shield, bool poseFromWeapon);
  static void Show(const engine::Ref<engine::SpriteRenderer>& copy, const WeaponCopy& from);
  engine::Task Remains();

  float remainsScale_ = 0.0F;
  float growth_ = 0.0F;
  WeaponCopy main_;
  WeaponCopy offHand_;
};

}  // namespace Vellgard
