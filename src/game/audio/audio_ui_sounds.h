#pragma once

#include "game/services/i_ui_sounds.h"

namespace Vellgard {

// The panels' interface sounds, played by the audio manager while one exists.
class AudioUiSounds final : public IUiSounds {
 public:
  void PlayUIClick(bool withBlood) override;
  void PlayUIGiveUp() override;
};

}  // namespace Vellgard
