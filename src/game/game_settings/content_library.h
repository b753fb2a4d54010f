#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/game_settings/animation_registry.h"
#include "game/game_settings/blueprint_settings.h"
#include "game/game_settings/challenge_settings.h"
#include "game/game_settings/item_settings.h"
#include "game/game_settings/sprite_settings.h"
#include "game/game_settings/treasure_settings.h"
#include "game/game_settings/visual_effect_settings.h"

namespace Vellgard {

// The content files, read once: one JSON file per registry in the content folder. The
// registries take their lists from here unless the scene or a test gives them others; the
// client, the stand-in servers and the tests read the same files (no window needed).
class ContentLibrary {
 public:
  static constexpr const char* ANIMATIONS_FILE = "animations.json";
  static constexpr const char* VISUAL_EFFECTS_FILE = "visual_effects.json";
  static constexpr const char* BLUEPRINTS_FILE = "blueprints.json";
  static constexpr const char* ITEMS_FILE = "items.json";
  static constexpr const char* SPRITES_FILE = "sprites.json";
  static constexpr const char* CHALLENGES_FILE = "challenges.json";
  static constexpr const char* TREASURES_FILE = "treasures.json";

  std::shared_ptr<const AnimationListSettings> animations;
  std::shared_ptr<const VisualEffectListSettings> visualEffects;
  std::shared_ptr<const ProjectileListSettings> projectiles;
  std::shared_ptr<const BlueprintListSettings> blueprints;
  std::shared_ptr<const AllItemSettings> items;
  std::shared_ptr<const SpriteSettings> sprites;
  std::shared_ptr<const ChallengeListSettings> challenges;
  std::shared_ptr<const TreasureListSettings> treasures;

  // Reads every file of a folder. A file that does not parse, or an entry with a missing,
  // mistyped, out-of-range or unknown field, or a reference to nothing, throws one
  // ContentException naming the file, the entry and the field.
  static std::shared_ptr<const ContentLibrary> Load(const std::filesystem::path& folder);

  // The content folder: the checkout's or the installed one (Config::ContentFolder) unless set.
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path Folder();
  // The files of Folder(), loaded on first use. Null when they did not load; the reason is
  // logged once, at FATAL, and the registries stay not loaded.
  static const ContentLibrary* Default();
  // Drops the loaded files, so that the next Default() reads them again.
  static void Forget();

 private:
  static inline std::filesystem::path folder_;
  static inline std::shared_ptr<const ContentLibrary> default_;
  static inline bool failed_ = false;
};

}  // namespace Vellgard
