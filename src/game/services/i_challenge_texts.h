#pragma once

#include <string>

#include "game/game_settings/challenge_settings.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// The challenge text rule of the challenges screen (ChallengeEntryUI.ConstructChallengeText),
// without reward and details.
class IChallengeTexts {
 public:
  virtual ~IChallengeTexts() = default;
  virtual std::string ConstructChallengeText(const ChallengeSettings& challenge) = 0;
};

// Until the challenges screen exists: the challenge's description.
class NullChallengeTexts final : public IChallengeTexts {
 public:
  std::string ConstructChallengeText(const ChallengeSettings& challenge) override {
    return challenge.description;
  }
};

using ChallengeTexts = ServiceSlot<IChallengeTexts, NullChallengeTexts>;

}  // namespace Vellgard
