/*
 * Plays the beep chosen in the sound field and stays silent while no audio manager is registered;
 * a value other than Gem or Upgrade gives the coin beep.
 */
#include "game/ui/animation_beep.h"

#include "game/audio/audio_manager.h"

namespace Vellgard {

void AnimationBeep::performBeep() {
  AudioManager* audio = AudioManager::Instance().Get();
  if (audio == nullptr) return;
  switch (sound) {
    case BEEP_SOUND::Gem:
      audio->PlayGemBeep();
      break;
    case BEEP_SOUND::Upgrade:
      audio->PlayUpgradeBeep();
      break;
    default:
      audio->PlayCoinBeep();
      break;
  }
}

}  // namespace Vellgard
