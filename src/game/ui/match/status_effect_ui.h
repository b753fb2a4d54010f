#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/content_enums.h"
#include "game/services/i_status_effect_slot.h"

namespace Vellgard {

// One icon slot over a player for a running status effect; its fill empties in four steps
// as the effect runs out.
class StatusEffectUI : public engine::Behaviour, public IStatusEffectSlot {
 public:
  static constexpr float FILL_ALPHA = 0.58f;

  engine::Ref<engine::SpriteRenderer> fillImage;
  engine::Ref<engine::SpriteRenderer> backgroundImage;
  // Entry 0 for more than three quarters left, 1 for more than half, 2 for more than a
  // quarter, 3 for anything above nothing.
  std::array<std::shared_ptr<const engine::Sprite>, 4> fillSprites;

  bool IsEnabled() const override { return isEnabled; }
  std::int32_t StatusEffectInstanceID() const override { return statusEffectInstanceID; }
  STATUS_EFFECT_ID EffectID() const override { return effectID; }

  // endFrame -1: the effect has no end, so the fill stays full. The name and the background
  // colour are not shown.
  void Set(std::int32_t instanceID, const std::string& effectName, std::int32_t startFrame,
           std::int32_t endFrame, std::shared_ptr<const engine::Sprite> icon, ui::Color color,
           ui::Color background, STATUS_EFFECT_ID effect) override;
  void UpdateFill(std::int32_t frameNow) override;
  void Disable() override;
  void SetFillAmount(float fraction);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  std::int32_t statusEffectInstanceID = 0;
  STATUS_EFFECT_ID effectID = STATUS_EFFECT_ID::Unset;
  bool isEnabled = false;
  std::int32_t startFrame = 0;
  std::int32_t endFrame = -1;
};

}  // namespace Vellgard
