/*
 * Declares the challenge card on top of the item card, together with text builders that work
 * without a card. The image and label references declared here may stay unset, as the code checks
 * them before use. Set has to come before RefreshState and before a tap, since both work on what
 * it stored.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/game_settings/challenge_action_needed.h"
#include "game/game_settings/challenge_enums.h"
#include "game/game_settings/challenge_settings.h"
#include "game/ui/chests/item_card.h"
#include "tessel/utils/ordered_map.h"
#include "ui/color.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Vellgard {

// A challenge's card: its picture, time, reward and a label for the completed or active
// one; a tap opens the detail. Also the texts of challenges.
class ChallengeEntryUI final : public ItemCard {
 public:
  static const Tessel::Utils::OrderedMap<GAME_EVENT_ID, std::string>& GAME_EVENT_STRINGS();
  static const Tessel::Utils::OrderedMap<CHALLENGE_CONDITION, std::string>& CONDITION_STRINGS();

  engine::Ref<ui::Image> label;
  ui::Color completedLabelColor = ui::Color::FromBytes(80, 160, 70);
  ui::Color activeLabelColor = ui::Color::FromBytes(210, 140, 40);
  engine::Ref<ui::Label> labelText;
  engine::Ref<ui::Label> timeText;
  engine::Ref<ui::Image> rewardImage;
  engine::Ref<ui::Label> rewardText;
  std::string coinSprite = "icon_coin";
  std::string itemSprite = "icon_card";
  std::string woodenChestSprite = "chest_wooden";
  std::string metalChestSprite = "chest_silver";
  // Shared ownership keeps the settings alive as long as the card shows them; the card cannot
  // change them.
  std::shared_ptr<const ChallengeSettings> settings;
  // Copied from the settings by Set, and kept when Set later gets null.
  std::int32_t ChallengeID = 0;

  // withReward adds the reward paragraph; withDetails puts the description in front and the time
  // limit at the end.
  static std::string ConstructChallengeText(const ChallengeSettings& settings, bool withReward,
                                            bool withDetails);
  static std::string ConstructGameEventObjectiveString(const std::vector<GAME_EVENT_ID>& events);
  static std::string GetReadableTime(std::int32_t seconds);

  void Set(std::shared_ptr<const ChallengeSettings> challenge);
  void SetCard(bool available);
  // An activeID of zero or below means that no quest is active.
  void RefreshState(std::int32_t activeID, const std::vector<std::int32_t>& completed);
  void SetAsCurrentlyActive();
  void OnClick() override;
};

}  // namespace Vellgard
