/*
 * Builds the menu's reward screens on one canvas in a fixed order and returns references to them.
 * The connection factory is called separately for the shop, challenges, ranking and wheel.
 */
#include "game/ui/menu_reward_screens.h"

#include "game/ui/challenges/challenges_templates.h"
#include "game/ui/chests/treasure_reveal_templates.h"
#include "game/ui/ranking/ranking_templates.h"
#include "game/ui/shop/shop_templates.h"
#include "game/ui/shop_screen_service.h"
#include "game/ui/wheel/wheel_templates.h"

namespace Vellgard {

MenuRewardScreens MenuRewardScreens::Build(engine::GameObject& canvas, const ConnectionFactory& connection,
                                           engine::GameObject* buttonParent) {
  MenuRewardScreens screens;
  screens.shop = ShopTemplates::BuildShop(canvas, connection());
  // Over the shop (and the hub below it), under the other screens.
  screens.funds = ShopTemplates::BuildFunds(canvas);
  screens.challenges = ChallengesTemplates::BuildScreen(canvas, connection());
  screens.ranking = RankingTemplates::Build(canvas, connection());
  // The two detail popups are built for their place in the order only; their results are not kept
  // in the struct.
  ShopTemplates::BuildChestDetail(canvas);
  ChallengesTemplates::BuildDetail(canvas);
  screens.wheel = WheelTemplates::BuildWheel(canvas, connection());
  // The wheel must exist by now, because the button is built with a reference to it.
  screens.dailyRewardButton =
      WheelTemplates::BuildButton(buttonParent != nullptr ? *buttonParent : canvas, *screens.wheel);
  screens.reveal = TreasureRevealTemplates::Build(canvas);
  ShopScreen::Set(std::make_shared<ShopScreenService>());
  return screens;
}

}  // namespace Vellgard
