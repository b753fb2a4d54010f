/*
 * Takes over a changed kill count and, on the peer that controls or owns the player, turns it into
 * a sound, a toast and an event for listeners.
 */
#include "game/player/kill_stat.h"

#include "game/audio/audio_manager.h"
#include "game/network/player_account.h"
#include "game/player/player_active_stats.h"
#include "game/player/player_controller.h"
#include "game/player/player_references.h"
#include "game/ui/text_manager.h"

namespace Vellgard {

// Counts 1 to 5 and 10 have texts of their own; the rest are built from the number, so 7 gives
// "7th Kill!!!".
std::string KillStat::Announcement(std::int32_t n) {
  switch (n) {
    case 1:
      return "First Kill!";
    case 2:
      return "2nd Kill!";
    case 3:
      return "3rd Kill!";
    case 4:
      return "4th! Madness!";
    case 5:
      return "5th! BloodBath!";
    case 10:
      return "10th! Berserk Mode!";
    default:
      return std::to_string(n) + "th Kill!!!";
  }
}

void KillStat::OnValueChanged() {
  localValue_ = GetValue();
  // The local count is already updated here, so it stays current even for players whose kills this
  // peer does not announce.
  if (NameMissing()) return;
  auto* controller = AllStats().Controller();
  if (controller == nullptr || !controller->ControlsOrOwns()) return;
  if (localValue_ > 0) {
    if (auto* references = controller->References();
        AudioManager::Instance() && references != nullptr && references->PlayerAudioSource() != nullptr) {
      AudioManager::Instance()->PlayKill(*references->PlayerAudioSource(), 0.5F);
    }
    if (!PlayerAccount::RecordingMode && TextManager::Instance()) {
      TextManager::Instance()->Show(Announcement(localValue_), 1.0F, TEXT_COLOR::Red);
    }
  }
  // Also raised for a count of 0, which skips the sound and the toast.
  OnClientKillUpdated.Invoke(localValue_);
}

}  // namespace Vellgard
