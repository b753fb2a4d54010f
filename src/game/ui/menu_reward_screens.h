#pragma once

#include <functional>
#include <memory>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/challenges/challenges_ui.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/ranking/ranking.h"
#include "game/ui/shop/player_funds_ui.h"
#include "game/ui/shop/shop_ui.h"
#include "game/ui/wheel/daily_reward_button.h"
#include "game/ui/wheel/daily_rewards.h"

namespace Vellgard {

// The menu's shop, challenges, ranking and daily reward screens with their popups, the
// funds bar and the treasure reveal, built at once on the menu's canvas in drawing order
// (shop, funds bar, challenges, ranking, popups, wheel, reveal), with the shop's service slot
// pointed at the shop.
struct MenuRewardScreens {
  using ConnectionFactory = std::function<std::shared_ptr<IRootConnection>()>;

  engine::Ref<ShopUI> shop;
  engine::Ref<ChallengesUI> challenges;
  engine::Ref<Ranking> ranking;
  engine::Ref<PlayerFundsUI> funds;
  engine::Ref<DailyRewards> wheel;
  engine::Ref<DailyRewardButton> dailyRewardButton;
  engine::Ref<TreasureChestManager> reveal;

  // The daily reward button goes under buttonParent (the character screen), or on the
  // canvas when there is none.
  static MenuRewardScreens Build(engine::GameObject& canvas, const ConnectionFactory& connection,
                                 engine::GameObject* buttonParent = nullptr);
};

}  // namespace Vellgard
