/*
 * Turns the replicated size into a level and a fill for the experience arc. A change of size
 * enters through OnValueChanged, which works out the level, moves the two goals that bound the arc
 * and updates the display. XPRatio reads those goals, so they have to be settled before it is
 * called.
 */
#include "game/player/size_stat.h"

#include <algorithm>

#include "base/slog/log.h"
#include "game/audio/audio_manager.h"
#include "game/player/player_active_stats.h"
#include "game/player/player_controller.h"
#include "game/player/player_references.h"

namespace Vellgard {

std::int32_t SizeStat::LevelForSize(std::int32_t size) {
  // The goals run 2, 8, 18, so size 7 is level 2 and size 8 is already level 3.
  std::int32_t level = 1;
  while (size >= GetGoalForLevel(level)) ++level;
  return level;
}

float SizeStat::XPRatio() const {
  if (currentLevel_ == MAX_LEVEL) return 1.0F;
  const float span = static_cast<float>(currentXPGoal_ - previousXPGoal_);
  if (span <= 0) return 1.0F;
  // At level 3, with goals 8 and 18, size 13 gives (13 - 8) / (18 - 8) = 0.5.
  return std::min(static_cast<float>(localValue_ - previousXPGoal_) / span, 1.0F);
}

void SizeStat::OnValueChanged() {
  localValue_ = GetValue();
  const std::int32_t level = LevelForSize(localValue_);
  auto* controller = AllStats().Controller();
  const bool lost = level < currentLevel_;
  if (level != currentLevel_) {
    if (lost) {
      Log::Info("Losing level");
      // The lower end is the goal below the new level, so the arc stays within its span.
      previousXPGoal_ = GetGoalForLevel(level - 1);
    } else {
      if (controller != nullptr && controller->ControlsOrOwns() && AudioManager::Instance()) {
        if (auto* references = controller->References(); references && references->PlayerAudioSource()) {
          AudioManager::Instance()->PlayLevelUp(*references->PlayerAudioSource(), 0.5F);
        }
      }
      previousXPGoal_ = currentXPGoal_;
    }
    currentXPGoal_ = GetGoalForLevel(level);
    currentLevel_ = level;
  } else if (currentXPGoal_ == 0) {
    // A first value that stays at level 1 changes no level, so its goal is set here.
    currentXPGoal_ = GetGoalForLevel(level);
  }
  if (controller != nullptr) controller->RefreshSize();
  if (auto* ui = AllStats().UI()) {
    // A lost level shows no text.
    if (lost) ui->SetIgnoreXP(true);
    ui->SetLevel(level);
    ui->SetXP(XPRatio());
  }
  NameMissing();
}

}  // namespace Vellgard
