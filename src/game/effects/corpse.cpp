/*
 * Plays a dead player's remains: blood that spreads, then the held weapons. Set copies everything
 * it needs from the player and starts Remains, which calls Bleed once a frame until it returns
 * false. Set also clears what an earlier use left behind, so one corpse can serve again and again.
 */
#include "game/effects/corpse.h"

#include <algorithm>
#include <random>

#include "engine/time.h"
#include "game/player/player_render_manager.h"

namespace Vellgard {
namespace {

void ZeroScale(engine::Transform& t) { t.SetLocalScale({0.0F, 0.0F, 0.0F}); }

}  // namespace

void Corpse::Set(const PlayerRenderManager& look, engine::Vector3 position) {
  // A reused corpse still shows its former blood and weapons; zero scale hides them until Bleed
  // sizes them again.
  if (bloodNew) ZeroScale(*bloodNew);
  if (mainWeapon) ZeroScale(mainWeapon->transform());
  if (offHandWeapon) ZeroScale(offHandWeapon->transform());
  // One generator is shared by all corpses and seeded on the first call, so each pool of blood
  // gets its own angle.
  static std::mt19937 random{std::random_device{}()};
  if (bloodNew)
    bloodNew->SetLocalEulerAngles({0.0F, 0.0F, std::uniform_real_distribution<float>(0.0F, 360.0F)(random)});
  // The full pool is twice the torso's local x scale: 1.5 gives 3. Without a torso renderer it is
  // 0 and no blood shows.
  remainsScale_ = look.TorsoRenderer() ? 2.0F * look.TorsoRenderer()->transform().localScale().x : 0.0F;
  main_ = CopyHand(look.WeaponRenderer(), look.ShieldRenderer(), true);
  offHand_ = CopyHand(look.OffHandRenderer(), look.OffHandShieldRenderer(), false);
  // The corpse itself stands where the player fell, so its water test reads that place.
  transform().SetPosition(position);
  if (bloodNew) bloodNew->SetPosition(position);
  growth_ = 0.0F;
  // An earlier Remains may still be running; left alone, it would grow the same pool a second time
  // each frame.
  StopAllTasks();
  gameObject().SetActive(true);
  StartTask(Remains());
}

// A weapon without a sprite gives way to the shield. A main hand that shows only a shield thus
// gets the shield's sprite at the weapon layer's position, rotation and scale.
Corpse::WeaponCopy Corpse::CopyHand(const engine::Ref<engine::SpriteRenderer>& weapon,
                                    const engine::Ref<engine::SpriteRenderer>& shield, bool poseFromWeapon) {
  WeaponCopy copy;
  const bool weaponHasSprite = weapon && weapon->sprite() != nullptr;
  const engine::Ref<engine::SpriteRenderer>& drawn = weaponHasSprite ? weapon : shield;
  if (drawn) copy.sprite = drawn->sprite();
  // The main hand always takes its pose from the weapon layer; the off hand from the layer it shows.
  const engine::Ref<engine::SpriteRenderer>& posed = poseFromWeapon ? weapon : drawn;
  if (posed) {
    copy.position = posed->transform().position();
    copy.rotation = posed->transform().rotation();
    copy.scale = posed->transform().localScale();
  }
  return copy;
}

void Corpse::Show(const engine::Ref<engine::SpriteRenderer>& copy, const WeaponCopy& from) {
  if (!copy) return;
  copy->SetSprite(from.sprite);
  copy->transform().SetPosition(from.position);
  copy->transform().SetRotation(from.rotation);
  copy->transform().SetLocalScale(from.scale);
}

// Growth runs from 0 to 1 at 0.625 per second, so the blood takes 1.6 seconds. The frame that
// completes it still returns true; the weapons appear on the following call.
bool Corpse::Bleed(float frameTime) {
  if (growth_ >= TARGET_BLOOD_SCALE) {
    Show(mainWeapon, main_);
    Show(offHandWeapon, offHand_);
    return false;
  }
  // The cap keeps a long frame from spreading the blood beyond its full size.
  growth_ = std::min(TARGET_BLOOD_SCALE, growth_ + BLEEDING_SPEED * frameTime);
  const float s = remainsScale_ * growth_;
  if (bloodNew) bloodNew->SetLocalScale({s, s, s});
  return true;
}

engine::Task Corpse::Remains() {
  while (Bleed(engine::Time::deltaTime())) co_await engine::NextFrame{};
}

}  // namespace Vellgard
