#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/content_enums.h"

namespace Vellgard {

// One icon slot over a player for a running status effect; its fill empties in four steps
// as the effect runs out.
class StatusEffectUI : public engine::Behaviour {
 public:
  static constexpr float FILL_ALPHA = 0.58f;

  engine::Ref<engine::SpriteRenderer> fillImage;
  engine::Ref<engine::SpriteRenderer> backgroundImage;
  // Entry 0 for more than three quarters left, 1 for more than half, 2 for more than a
  // quarter, 3 for anything above nothing.
  std::array<std::shared_ptr<const engine::Sprite>, 4> fillSprites;

  std::int32_t StatusEffectInstanceID = 0;
  STATUS_EFFECT_ID EffectID = STATUS_EFFECT_ID::Unset;
  bool IsEnabled = false;

  // endFrame -1: the effect has no end, so the fill stays full.
  void Set(std::int32_t instanceID, std::int32_t startFrame, std::int32_t endFrame,
           std::shared_ptr<const engine::Sprite> icon, engine::Color color, STATUS_EFFECT_ID effect);
  void UpdateFill(std::int32_t frameNow);
  void Disable();
  void SetFillAmount(float fraction);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  std::int32_t startFrame = 0;
  std::int32_t endFrame = -1;
};

}  // namespace Vellgard
