/*
 * Builds the client's table of clip names and flattens such a table into one list. Default fills
 * in each sound by its role, and AudioManager takes the result through Setup. AllNames gathers the
 * single names, the map music and the random sets, then removes blanks and repeats.
 */
#include "game/audio/audio_clips.h"

#include <algorithm>

namespace Vellgard {

AudioClips AudioClips::Default() {
  AudioClips c;
  c.mainMenuMusic = "main_menu_music";
  c.mainMenuSound = "main_menu_ambience";
  c.chillMusic = "chill_music";
  c.wheelOfFortuneSound = "wheel_of_fortune";
  // A map without a row here gets silence in a match, since PlayMusic then sets an empty clip.
  c.music = {{SCENE_IDS::Valhalla, "music_valhalla"},
             {SCENE_IDS::Jormungandr, "music_jormungandr"},
             {SCENE_IDS::Naglfar, "music_naglfar"}};
  c.levelUpSound = "level_up";
  c.killSound = "kill";
  c.deathSound = "death";
  c.deathHit = "death_hit";
  c.daggerSound = "swing_dagger";
  c.bowSound = "swing_bow";
  c.shieldSound = "swing_shield";
  c.axeSound = "swing_axe";
  c.shieldHitSound = "shield_hit";
  c.hitSounds = {"hit_1", "hit_2", "hit_3"};
  c.femaleHitSound = "hit_female";
  c.whooshSounds = {"whoosh_1", "whoosh_2", "whoosh_3"};
  c.coinSound = "coin";
  c.gemSound = "gem";
  c.runeSound = "rune";
  c.foodSound = "food";
  c.drinkSound = "drink";
  c.mushroomSound = "mushroom";
  c.bloodSplashSound = "blood_splash";
  c.upgradeSound = "upgrade";
  c.cardFlipSound = "card_flip";
  c.fireExplosionSound = "fire_explosion";
  return c;
}

std::vector<std::string> AudioClips::AllNames() const {
  // Single clips are listed by hand, so a new field must be added here to appear in the result.
  std::vector<std::string> names = {mainMenuMusic, mainMenuSound, chillMusic,     wheelOfFortuneSound,
                                    levelUpSound,  killSound,     deathSound,     deathHit,
                                    daggerSound,   bowSound,      shieldSound,    axeSound,
                                    shieldHitSound, femaleHitSound, coinSound,    gemSound,
                                    runeSound,     foodSound,     drinkSound,     mushroomSound,
                                    bloodSplashSound, upgradeSound, cardFlipSound, fireExplosionSound};
  for (const MUSIC_FOR_MAP& m : music) names.push_back(m.Clip);
  names.insert(names.end(), hitSounds.begin(), hitSounds.end());
  names.insert(names.end(), whooshSounds.begin(), whooshSounds.end());
  std::erase(names, std::string());
  // std::unique drops only neighbouring repeats, so the sort must come first: hit_1, coin, hit_1
  // becomes coin, hit_1, hit_1 and then coin, hit_1.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace Vellgard
