/*
 * Forwards panel sounds to the audio manager, looked up on each call so that a missing manager
 * means silence.
 */
#include "game/audio/audio_ui_sounds.h"

#include "game/audio/audio_manager.h"

namespace Vellgard {

void AudioUiSounds::PlayUIClick(bool withBlood) {
  if (engine::Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayUIClick(withBlood);
}

void AudioUiSounds::PlayUIGiveUp() {
  if (engine::Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayUIGiveUp();
}

}  // namespace Vellgard
