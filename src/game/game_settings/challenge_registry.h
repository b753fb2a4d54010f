#pragma once

#include <cstdint>
#include <memory>

#include "engine/event.h"
#include "game/game_settings/challenge_settings.h"
#include "game/game_settings/id_registry.h"

namespace Vellgard {

// The challenges by id, without those of the map Jormungandr.
class ChallengeRegistry : public IdRegistry<ChallengeRegistry, ChallengeSettings, ChallengeListSettings> {
 public:
  static inline engine::Event<> OnChallengeRegistryLoaded;

  const Dictionary& ChallengeDictionary() const { return dictionary_; }
  void SetChallengeDictionary(Dictionary dictionary) { dictionary_ = std::move(dictionary); }

  // Nothing, with an error line, for an id it does not hold (the server may name one that
  // the registry left out); every caller handles that.
  std::shared_ptr<const ChallengeSettings> GetChallenge(std::int32_t id) const {
    return Find(id, "Challenge");
  }

  void Load();

 protected:
  void Start() override { Load(); }
};

}  // namespace Vellgard
