/*
 * Computes item values at a given level by repeating a rounded step from level 2 upwards, so each
 * step builds on the last result.
 */
#include "game/game_settings/item_settings.h"

#include <cmath>

namespace Vellgard {
namespace {

// |factor x v| rounded up, the product in single precision as the formulas are defined.
std::int32_t Step(float factor, std::int32_t v) {
  const float product = factor * static_cast<float>(v);
  return static_cast<std::int32_t>(std::ceil(std::fabs(product)));
}

std::int32_t Grow(float factor, std::int32_t level, std::int32_t v) {
  // From 10 at factor 0.15, level 2 gives 12 and level 3 gives 14. Level 1 or less leaves v
  // unchanged.
  for (std::int32_t l = 2; l <= level; ++l) v += Step(factor, v);
  return v;
}

}  // namespace

std::int32_t ItemSettings::GetModifierForLevel(std::int32_t level, std::int32_t baseValue) {
  if (level <= 1) return baseValue;
  // A penalty shrinks, since the step is added as a positive amount: -10 becomes -9 at level 2.
  const float factor = baseValue > 0 ? UPGRADE_INCREMENT : STAMINA_UPGRADE_INCREMENT;
  return Grow(factor, level, baseValue);
}

bool ItemSettings::IsDMGUpgradable(const ItemSettings& settings) {
  return settings.weaponType != WEAPON_TYPE::Shield;
}

bool ItemSettings::IsStaminaUpgradable(const ItemSettings& settings) {
  return settings.weaponType == WEAPON_TYPE::Shield ||
         settings.rarity == static_cast<std::int32_t>(ITEM_RARITY::Legendary);
}

std::int32_t ItemSettings::GetDMGForLevel(const ItemSettings& settings, std::int32_t level,
                                          std::int32_t baseValue) {
  if (!IsDMGUpgradable(settings)) return baseValue;
  return Grow(UPGRADE_INCREMENT, level, baseValue);
}

std::int32_t ItemSettings::GetStaminaCostForLevel(const ItemSettings& settings, std::int32_t level,
                                                  std::int32_t baseValue) {
  if (!IsStaminaUpgradable(settings)) return baseValue;
  std::int32_t v = baseValue;
  for (std::int32_t l = 2; l <= level; ++l) v -= Step(STAMINA_UPGRADE_INCREMENT, v);
  // Rounding up takes at least 1 per step from a positive cost, so high levels would reach 0; the
  // cost stops at 1 instead. A base of 10 costs 8 at level 3.
  return v < 2 ? 1 : v;
}

}  // namespace Vellgard
