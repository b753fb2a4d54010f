#pragma once

#include "engine/game_object.h"
#include "game/services/i_hub_screens.h"
#include "game/services/i_treasure_reveal.h"
#include "game/services/i_tutorial_progress.h"

namespace Vellgard {

struct MenuTemplates;

// The hub's widgets, the tutorial and the loot reveal behind the service slots that the
// menu, the shop screens and the death screen call: each call reaches the widget's
// registered instance, and does nothing while there is none (a reveal without its panel
// counts as seen at once).
class HubScreensService final : public IHubScreens, public ITutorialProgress, public ITreasureReveal {
 public:
  // Builds the shop, funds bar, challenges, ranking, wheel and reveal on the menu's screen
  // canvas, with the daily reward button on the hub, over the root tier's connection, and
  // points the slots at them.
  static void Install(const MenuTemplates& menu);
  // The reveal alone on a canvas of its own, for a scene without the menu (the match, whose
  // death screen hands out chests).
  static void BuildReveal(engine::GameObject* parent, int sortingOrder);

  void RefreshFunds() override;
  void RefreshDailyRewardButton() override;
  void RefreshChallengesNotifications() override;
  void ShowChallenges() override;
  void LoadNShowRanking() override;
  void ShowTouchControls(bool show) override;

  int Stage() const override;
  bool Ended() const override;
  void FinishCurrentStage(bool refresh) override;

  void OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest, const TreasureLootResultPacket& loot,
                         std::function<void()> onFinished) override;
};

}  // namespace Vellgard
