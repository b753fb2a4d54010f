#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/ui/match/death_stats.h"
#include "game/ui/match/kill_reward_ui.h"
#include "game/ui/match/other_player.h"
#include "game/ui/panel_singleton.h"
#include "tessel/utils/ordered_map.h"
#include "ui/button.h"
#include "ui/label.h"

namespace platform {
class StoredSettings;
}

namespace Vellgard {

class DeathSummaryPacket;

// The death screen: the run's kills, coins and survival time with the new personal bests,
// the cause of death and the killer, the bar toward the next kill reward with a button per
// chest the run earned, and try again, which books the run and returns to the menu. Fed by
// the local player's final stats and the game server's death summary, in either order.
class DyingManager : public PanelSingleton<DyingManager> {
 public:
  static constexpr const char* DIED_KEY = "Diedawheufawiuefhaliuwefh2789sergse3rfhafi7awfwfaw3";
  static constexpr const char* BEST_TIME_KEY = "BestTimefajfkw73hf8aferg2fho8a8w7fho873fh83277h87f";
  static constexpr const char* BEST_KILLS_KEY = "BestKills987ha8o7fo3ergwa8h3dfaiw3hiw73hfilw73hfi7";
  static constexpr const char* BEST_COINS_KEY = "BestCoins82rjow8jfoawf3j8graow83fjoaw38fjoa8w3jfo";
  static const Tessel::Utils::OrderedMap<std::int32_t, std::string>& SPECIAL_BLUEPRINT_DEATH_CAUSES();

  engine::Ref<engine::Animator> animator;
  engine::Ref<ui::Button> continueButton;
  engine::Ref<ui::Button> collectButton;
  engine::Ref<ui::Label> bestText;
  engine::Ref<ui::Label> deathTimeText;
  engine::Ref<ui::Label> killsText;
  engine::Ref<ui::Label> coinsText;
  engine::Ref<ui::Label> causeOfDeathText;
  engine::Ref<ui::Label> adviceText;
  engine::Ref<engine::GameObject> adviceGO;
  engine::Ref<OtherPlayer> otherPlayer;
  engine::Ref<KillRewardUI> killRewardUI;
  engine::Ref<engine::GameObject> killsBestFocus;
  engine::Ref<engine::GameObject> timeBestFocus;
  engine::Ref<engine::GameObject> coinsBestFocus;
  // Length of the screen's opening animation; its event starts the bar, and when the event
  // does not come the bar starts this long after the screen opened.
  float animationLength = 1.0f;

  // The store of the death count and the bests; the device's default store when null.
  static inline platform::StoredSettings* settings = nullptr;
  static std::int32_t DiedCount();
  static std::int32_t BestTime();
  static std::int32_t BestKills();
  static std::int32_t BestCoins();

  static std::string GetCauseOfDeath(std::int32_t blueprintID);

  void ShowDeath(const DeathStats& stats);
  void SetDeathSummary(const DeathSummaryPacket& summary);
  // Called by the animation's event where the bar is to run.
  void ShowKillRewards();
  void RefreshButtons();
  void HideButtons();
  void OnClickCollect();
  void OnClickTryAgain();

  const std::vector<TreasureLootResultPacket>& TreasureKillRewards() const { return treasureKillRewards; }

 protected:
  void Initialize() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void TryShowBest();
  void OnCollected();

  bool newBestTime = false;
  bool newBestKills = false;
  bool newBestCoins = false;
  bool timeShown = false;
  bool killsShown = false;
  std::int32_t newKills = 0;
  std::int32_t newCoins = 0;
  std::int32_t newRunes = 0;
  std::vector<TreasureLootResultPacket> treasureKillRewards;
  DeathStats givenStats;
  // Seconds until the bar starts without the animation's event; none once it started.
  std::optional<float> killRewardsTimeout_;
  bool revealOpen_ = false;
};

}  // namespace Vellgard
