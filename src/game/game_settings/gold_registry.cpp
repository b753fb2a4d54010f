/*
 * Finds a coin package by scanning a fixed compile-time table, and returns a copy, or nothing when
 * no row has the id.
 */
#include "game/game_settings/gold_registry.h"

#include <array>

namespace Vellgard {
namespace {

constexpr std::array<GoldPackage, 3> kPackages = {{
    {GOLD_PACKAGE_ID::Gold1, 1000, 60},
    {GOLD_PACKAGE_ID::Gold2, 10000, 500},
    {GOLD_PACKAGE_ID::Gold3, 100000, 4500},
}};

}  // namespace

std::optional<GoldPackage> GoldRegistry::GetPackage(GOLD_PACKAGE_ID id) {
  for (const GoldPackage& package : kPackages) {
    if (package.ID == id) return package;
  }
  return std::nullopt;
}

}  // namespace Vellgard
