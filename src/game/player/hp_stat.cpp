/*
 * Copies the replicated hit points into the stat, redraws the bar from that copy and kills the
 * player when it reaches 0.
 */
#include "game/player/hp_stat.h"

#include "base/slog/log.h"
#include "game/player/player_active_stats.h"
#include "game/player/player_controller.h"

namespace Vellgard {

void HPStat::Register() {
  Listen("ActiveStats.HP", &ActiveStat::OnValueChanged);
  // The cast gives a handler declared in HPStat the base-class pointer type, which holds because
  // the stat listening here is an HPStat.
  Listen("ActiveStats.MaxHP", static_cast<void (ActiveStat::*)()>(&HPStat::OnMaxValueChanged));
}

void HPStat::Replicate() {
  if (auto* ui = AllStats().UI()) ui->SetHP(localValue_, maxValue_);
}

void HPStat::OnValueChanged() {
  const std::int32_t original = localValue_;
  localValue_ = GetValue();
  Log::Error("<color=orange>" + PlainName(CurrentState().PlayerName()) + "'s HP stat changed: " +
             std::to_string(localValue_) + " (original: " + std::to_string(original) + ")</color>");
  Replicate();
  // Comes after Replicate, so the display has been given the 0 before Die runs.
  if (localValue_ == 0) {
    if (auto* controller = AllStats().Controller()) controller->Die(nullptr, -1);
  }
}

}  // namespace Vellgard
