#pragma once

#include <string>
#include <vector>

#include "game/audio/music_for_map.h"

namespace Vellgard {

// The clips the audio manager plays, by sound-file name; an empty name is no clip.
struct AudioClips {
  std::string mainMenuMusic;
  std::string mainMenuSound;
  std::string chillMusic;
  std::string wheelOfFortuneSound;
  std::vector<MUSIC_FOR_MAP> music;
  std::string levelUpSound;
  std::string killSound;
  std::string deathSound;
  std::string deathHit;
  std::string daggerSound;
  std::string bowSound;
  std::string shieldSound;
  std::string axeSound;
  std::string shieldHitSound;
  std::vector<std::string> hitSounds;
  std::string femaleHitSound;
  std::vector<std::string> whooshSounds;
  std::string coinSound;
  std::string gemSound;
  std::string runeSound;
  std::string foodSound;
  std::string drinkSound;
  std::string mushroomSound;
  std::string bloodSplashSound;
  std::string upgradeSound;
  std::string cardFlipSound;
  std::string fireExplosionSound;

  // The client's clips: the files in content/sounds that tools/sounds writes.
  static AudioClips Default();
  // Every file name above, once each.
  std::vector<std::string> AllNames() const;
};

}  // namespace Vellgard
