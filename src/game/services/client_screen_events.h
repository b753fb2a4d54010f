#pragma once

#include "engine/event.h"

namespace Vellgard {

// Static events of the client screens that the shell listens to (the notifications
// reschedule on them): ChallengesUI.OnChallengesUpdated, DailyRewards.OnDailyRewardCollected
// and ShopUI.OnNewOffersLoaded. The screens raise them here.
struct ClientScreenEvents {
  static inline engine::Event<> OnChallengesUpdated;
  static inline engine::Event<> OnDailyRewardCollected;
  static inline engine::Event<> OnNewOffersLoaded;
};

}  // namespace Vellgard
