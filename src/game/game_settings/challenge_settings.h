#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game_settings/challenge_action_needed.h"
#include "game/game_settings/challenge_enums.h"
#include "game/game_settings/item_enums.h"
#include "game/maps/scene_ids.h"

namespace Vellgard {

struct ChallengeObjective {
  CHALLENGE_OBJECTIVE Objective = CHALLENGE_OBJECTIVE::Unset;
  // The kills to reach, or the seconds to survive.
  std::int32_t Value = 0;
};

struct ChallengeReward {
  CHALLENGE_REWARD Reward = CHALLENGE_REWARD::Unset;
  // Coins: the amount. Item: the item's ITEM_TYPE, and Value2 its id. Chests use neither.
  std::int32_t Value = 0;
  std::int32_t Value2 = 0;
};

// One challenge definition.
struct ChallengeSettings {
  std::int32_t challengeID = 0;
  std::string challengeName = "Challenge Name Unset";
  std::int32_t difficulty = 0;
  ITEM_RARITY rarity = ITEM_RARITY::Common;
  std::string sprite;
  std::string description = "Description unset.";
  // Unset: any map.
  SCENE_IDS map = SCENE_IDS::Unset;
  std::int32_t timeForCompletion = 0;
  ChallengeObjective objective;
  std::vector<GAME_EVENT_ID> requiredGameEvents;
  ChallengeReward reward;
  CHALLENGE_CONDITION condition = CHALLENGE_CONDITION::None;

  std::int32_t ID() const { return challengeID; }

  // Seconds as hours:minutes:seconds, each at least two digits; hours are not limited.
  // A negative count shows as 00:00:00 (the callers show remaining time).
  static std::string FormatTimeLimit(std::int32_t seconds);
};

struct ChallengeListSettings {
  std::vector<std::shared_ptr<const ChallengeSettings>> items;
};

}  // namespace Vellgard
