#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/game_settings/content_enums.h"
#include "ui/color.h"

namespace Vellgard {

// The look of a status effect on a player: tints and an icon picture (by name).
struct VisualEffectSettings {
  STATUS_EFFECT_ID effectID = STATUS_EFFECT_ID::Unset;
  ui::Color color;
  ui::Color backgroundColor;
  std::string sprite;

  STATUS_EFFECT_ID EffectID() const { return effectID; }
  const ui::Color& Color() const { return color; }
  const ui::Color& BackgroundColor() const { return backgroundColor; }
  const std::string& Sprite() const { return sprite; }
};

struct VisualEffectListSettings {
  std::vector<std::shared_ptr<const VisualEffectSettings>> items;
};

// The picture of a thrown or shot object.
struct ProjectileSettings {
  PROJECTILE_ID projectileID = PROJECTILE_ID::Unset;
  std::string sprite;

  PROJECTILE_ID ProjectileID() const { return projectileID; }
  const std::string& Sprite() const { return sprite; }
};

struct ProjectileListSettings {
  std::vector<std::shared_ptr<const ProjectileSettings>> items;
};

}  // namespace Vellgard
