/*
 * Abstract view of one status-effect icon, so that a caller can fill, query, update and clear a
 * slot without knowing the class that implements it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "game/game_settings/content_enums.h"
#include "ui/color.h"

namespace Vellgard {

// One icon slot above a player (StatusEffectUI).
class IStatusEffectSlot {
 public:
  virtual ~IStatusEffectSlot() = default;
  virtual bool IsEnabled() const = 0;
  virtual std::int32_t StatusEffectInstanceID() const = 0;
  virtual STATUS_EFFECT_ID EffectID() const = 0;
  // instanceId, startFrame and endFrame share one type, so the compiler does not catch swapped
  // arguments.
  virtual void Set(std::int32_t instanceId, const std::string& effectName, std::int32_t startFrame,
                   std::int32_t endFrame, std::shared_ptr<const engine::Sprite> icon, ui::Color color,
                   ui::Color background, STATUS_EFFECT_ID effect) = 0;
  virtual void Disable() = 0;
  virtual void UpdateFill(std::int32_t frame) = 0;
};

}  // namespace Vellgard
