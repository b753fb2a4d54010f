#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/game_settings/sprite_settings.h"
#include "game/system/singleton.h"

namespace Vellgard {

// Rarity pictures and colours and the ranking's medals. Every lookup checks its index: a
// rarity or a place that the lists do not hold gives the fallback, never a read past them.
class SpriteRegistry : public Singleton<SpriteRegistry> {
 public:
  // Set by the scene or a test; else the content files' settings.
  std::shared_ptr<const SpriteSettings> settings;

  const std::string& UndiscoveredMaterial() const { return Settings().undiscoveredMaterial; }

  // Opaque white (with an error line) for a rarity without a colour.
  ui::Color GetRarityColor(std::int32_t rarity) const;
  // The undiscovered picture when not discovered; nothing (with an error line) for a rarity
  // without a picture.
  std::optional<std::string> GetRarityIcon(std::int32_t rarity, bool isDiscovered) const;
  std::optional<std::string> GetRarityRibbon(std::int32_t rarity, bool isDiscovered) const;
  // Nothing for a place without a medal.
  std::optional<std::string> GetMedal(std::int32_t order) const;

 protected:
  void Start() override;

 private:
  const SpriteSettings& Settings() const;
};

}  // namespace Vellgard
