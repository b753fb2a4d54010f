/*
 * Answers lookups for rarity and medal art from one settings object, which Start takes from the
 * content library unless one was set before. Each lookup goes through Settings, which is never
 * null, and then through At, which turns a one-based number into a list element or null.
 */
#include "game/game_settings/sprite_registry.h"

#include <vector>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_enums.h"

namespace Vellgard {
namespace {

template <class T>
const T* At(const std::vector<T>& list, std::int32_t oneBased) {
  // The lower bound is tested before the cast, since a negative number would become a huge
  // unsigned one. With three entries, 3 gives index 2, while 0 and 4 give null.
  if (oneBased < 1 || static_cast<std::size_t>(oneBased) > list.size()) return nullptr;
  return &list[static_cast<std::size_t>(oneBased - 1)];
}

std::string RarityName(std::int32_t rarity) { return EnumExt::NameOf(static_cast<ITEM_RARITY>(rarity)); }

}  // namespace

void SpriteRegistry::Start() {
  if (settings) return;
  if (const ContentLibrary* content = ContentLibrary::Default(); content != nullptr)
    settings = content->sprites;
}

const SpriteSettings& SpriteRegistry::Settings() const {
  // Static, so the returned reference outlives the call; its empty lists make every indexed lookup
  // miss.
  static const SpriteSettings none;
  return settings ? *settings : none;
}

ui::Color SpriteRegistry::GetRarityColor(std::int32_t rarity) const {
  if (const ui::Color* color = At(Settings().rarityColors, rarity); color != nullptr) return *color;
  Log::Error("No color found for rarity " + RarityName(rarity));
  return ui::Color::White();
}

std::optional<std::string> SpriteRegistry::GetRarityIcon(std::int32_t rarity, bool isDiscovered) const {
  // Answered before the rarity is looked at, so an undiscovered item with an unknown rarity logs
  // nothing.
  if (!isDiscovered) return Settings().undiscoveredSlot;
  if (const std::string* icon = At(Settings().rarityIcons, rarity); icon != nullptr) return *icon;
  Log::Error("No icon found for rarity " + RarityName(rarity));
  return std::nullopt;
}

std::optional<std::string> SpriteRegistry::GetRarityRibbon(std::int32_t rarity, bool isDiscovered) const {
  if (!isDiscovered) return Settings().undiscoveredRibbon;
  if (const std::string* ribbon = At(Settings().rarityRibbons, rarity); ribbon != nullptr) return *ribbon;
  Log::Error("No ribbon found for rarity " + RarityName(rarity));
  return std::nullopt;
}

std::optional<std::string> SpriteRegistry::GetMedal(std::int32_t order) const {
  if (const std::string* medal = At(Settings().medals, order); medal != nullptr) return *medal;
  return std::nullopt;
}

}  // namespace Vellgard
