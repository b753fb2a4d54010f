/*
 * Runs the death screen, whose data comes in two parts. ShowDeath takes the kills and coins and
 * opens the panel; SetDeathSummary takes the time, cause, killer and treasure rewards. The line
 * about new records waits until both parts are in. After the opening animation or its timeout the
 * kill reward bar runs, and then either the continue or the collect button appears. Collecting
 * works through the rewards from the front of the list, and continuing saves the progress and
 * restarts the game.
 */
#include "game/ui/match/dying_manager.h"

#include "base/slog/log.h"
#include "engine/object_map.h"
#include "engine/time.h"
#include "game/ads/ads_manager.h"
#include "game/audio/audio_manager.h"
#include "game/game_settings/challenge_settings.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/network/game_server/death_summary_packet.h"
#include "game/network/player_account.h"
#include "game/player/game_actions/game_action_enums.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/services/i_interstitial_ads.h"
#include "game/services/i_map_level.h"
#include "game/services/i_treasure_reveal.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/match/game_log_ui.h"
#include "game/ui/match/mini_leader_board_manager.h"
#include "game/ui/network_error_ui.h"
#include "platform/stored_settings.h"

namespace Vellgard {

namespace {

// A store set in DyingManager::settings replaces the default one for reads and writes alike, so
// the records must go through this function.
platform::StoredSettings& Store() {
  return DyingManager::settings != nullptr ? *DyingManager::settings : platform::StoredSettings::Default();
}

// Like the two helpers below, skips a null reference, so a layout that lacks one of the widgets
// still works.
void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (ui::Label* l = label.Get()) l->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetShown(const engine::Ref<ui::Button>& button, bool shown) {
  if (ui::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

std::string ProjectileCause(std::int32_t projectile) {
  switch (static_cast<PROJECTILE_ID>(projectile)) {
    case PROJECTILE_ID::Knife:
      return "Flying knife to the chest";
    case PROJECTILE_ID::Arrow:
      return "Pierced by an arrow";
    case PROJECTILE_ID::Axe:
      return "Flying axe to the chest";
    case PROJECTILE_ID::Stone:
      return "Hit by a thrown stone";
    // A number that matches no listed projectile lands here too, since the cast does not check its
    // range.
    default:
      return "Unknown projectile";
  }
}

}  // namespace

// Looked up before the blueprint registry, so an entry here wins over the projectile and weapon
// rules. Several ids may share one text.
const Tessel::Utils::OrderedMap<std::int32_t, std::string>& DyingManager::SPECIAL_BLUEPRINT_DEATH_CAUSES() {
  static const Tessel::Utils::OrderedMap<std::int32_t, std::string> causes = {
      {60, "Smashed by a morning star"},
      {61, "Smashed by a morning star"},
      {64, "Crushed by a bludgeon"},
      {65, "Crushed by a bludgeon"},
      {71, "Poisoned"},
      {74, "Blood Loss"},
      {69, "Drowned"},
      {70, "Burned to death"},
      {static_cast<std::int32_t>(SPECIAL_BLUEPRINT_ID::FIRE), "Burned to death"},
      {static_cast<std::int32_t>(SPECIAL_BLUEPRINT_ID::WATER), "Drowned"},
      {static_cast<std::int32_t>(SPECIAL_BLUEPRINT_ID::SHIELD_COUNTER), "Smacked by a shield"},
  };
  return causes;
}

std::int32_t DyingManager::DiedCount() { return Store().GetInt(DIED_KEY, 0); }
std::int32_t DyingManager::BestTime() { return Store().GetInt(BEST_TIME_KEY, 0); }
std::int32_t DyingManager::BestKills() { return Store().GetInt(BEST_KILLS_KEY, 0); }
std::int32_t DyingManager::BestCoins() { return Store().GetInt(BEST_COINS_KEY, 0); }

// Goes from the most specific source to the least: the special table, then the projectile, then
// the type of the weapon that belongs to the blueprint. For example, 74 gives "Blood Loss" without
// touching a registry.
std::string DyingManager::GetCauseOfDeath(std::int32_t blueprintID) {
  Log::Info("CauseOfDeath blueprint: " + std::to_string(blueprintID), LogCategory::UI);
  if (const std::string* special = SPECIAL_BLUEPRINT_DEATH_CAUSES().Find(blueprintID)) return *special;
  const auto blueprint = GameActionListRegistry::GetBlueprint(blueprintID);
  if (blueprint == nullptr) return "Unknown cause of death";
  if (blueprint->IsProjectile) {
    for (const auto& action : blueprint->GameActions) {
      // The first visual effect decides, as its parameter 0 is read as the projectile id; the
      // actions after it are not looked at.
      if (action.ActionType() != static_cast<std::int32_t>(GAME_ACTION_TYPE::VisualEffect)) continue;
      const auto projectile = action.GetIntParam(0);
      return projectile.has_value() ? ProjectileCause(*projectile) : "Unknown projectile";
    }
    return "Unidentified projectile";
  }
  // A missing registry is treated like a blueprint with no weapon: both end at the generic text.
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  const auto item = registry != nullptr ? registry->FindWeaponForBlueprint(blueprintID) : nullptr;
  if (item != nullptr) {
    switch (item->weaponType) {
      case WEAPON_TYPE::Sword:
        return "Cut down by a sword";
      case WEAPON_TYPE::Axe:
        return "Axe to the face";
      case WEAPON_TYPE::Knife:
        return "Dagger to the back";
      case WEAPON_TYPE::Spear:
        return "Impaled by a spear";
      default:
        break;
    }
  }
  return "Uknown cause of death";
}

void DyingManager::Initialize() {
  SetIsClosable(false);
  PanelSingleton<DyingManager>::Initialize();
}

void DyingManager::Start() {
  OnClick(continueButton, this, &DyingManager::OnClickTryAgain);
  OnClick(collectButton, this, &DyingManager::OnClickCollect);
}

// Outside a running game, or without an account, it returns before anything changes, so neither
// the death count nor the records are touched.
void DyingManager::ShowDeath(const DeathStats& stats) {
  PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account == nullptr || !account->IsInGame()) return;
  if (engine::Animator* a = animator.Get()) {
    // Needed from the second death on, because OnClickTryAgain switches the animator off.
    a->SetEnabled(true);
    a->Rebind();
    a->Update(0);
  }
  SetActive(adviceGO, false);
  if (MiniLeaderBoardManager* board = MiniLeaderBoardManager::Instance().Get()) board->ResetLeaderBoard();
  if (GameLogUI* log = GameLogUI::Instance().Get()) log->Hide();
  givenStats = stats;
  if (AudioManager* audio = AudioManager::Instance().Get()) audio->PlayGameOver();
  Store().SetInt(DIED_KEY, DiedCount() + 1);
  // Both buttons stay hidden until the kill reward bar has ended, when RefreshButtons picks one.
  HideButtons();
  newKills = stats.Kills;
  newCoins = stats.Coins;
  newRunes = stats.Size;
  if (account->PlayerData() != nullptr) {
    auto& data = *account->PlayerData();
    // Funds is optional, so it is created when absent before the coins are added to it.
    if (!data.Funds.has_value()) data.Funds.emplace();
    data.Funds->Coins += newCoins;
  }
  SetText(killsText, std::to_string(newKills));
  SetText(coinsText, std::to_string(newCoins));
  // The comparison is strict: with a stored best of 7, a run of 7 kills is no record and a run of
  // 8 is. The flag must be taken before the write below, after which the stored value would equal
  // the new one.
  newBestKills = BestKills() < newKills && newKills > 0;
  if (newBestKills) Store().SetInt(BEST_KILLS_KEY, newKills);
  newBestCoins = BestCoins() < newCoins && newCoins > 0;
  if (newBestCoins) Store().SetInt(BEST_COINS_KEY, newCoins);
  killsShown = true;
  TryShowBest();
  // Starts the countdown that Update runs, so the rewards appear even if the animation's event
  // does not come.
  killRewardsTimeout_ = animationLength;
  Show(true);
}

// Fills in its part without opening the panel. The order relative to ShowDeath does not matter for
// the records, because both end in TryShowBest.
void DyingManager::SetDeathSummary(const DeathSummaryPacket& summary) {
  newBestTime = BestTime() < summary.DeathTime;
  if (newBestTime) Store().SetInt(BEST_TIME_KEY, summary.DeathTime);
  timeShown = true;
  SetText(deathTimeText, ChallengeSettings::FormatTimeLimit(summary.DeathTime));
  // The list is replaced and not extended, so rewards left from an earlier death do not mix with
  // these.
  treasureKillRewards.clear();
  for (const auto& reward : summary.TreasureRewards.Items) treasureKillRewards.push_back(reward);
  if (PlayerAccount* account = PlayerAccount::Instance().Get()) {
    account->UpdateChallengeProgress(summary.ChallengeProgress, summary.ChallengeFulfilled);
  }
  SetText(causeOfDeathText, GetCauseOfDeath(summary.KillingBlueprint));
  if (OtherPlayer* killer = otherPlayer.Get()) killer->Set(summary.AttackerName, summary.AttackerTotalKills);
  SetText(adviceText, summary.Advice);
  TryShowBest();
}

// Called by both halves. The first call of a death only clears the highlights, as the other half's
// flag is still false. With records in time and coins, words holds two entries and the text is
// "New best time and coins!".
void DyingManager::TryShowBest() {
  SetActive(killsBestFocus, false);
  SetActive(timeBestFocus, false);
  SetActive(coinsBestFocus, false);
  if (!timeShown || !killsShown) return;
  std::vector<std::string> words;
  if (newBestTime) words.emplace_back("time");
  if (newBestKills) words.emplace_back("kills");
  if (newBestCoins) words.emplace_back("coins");
  std::string text;
  if (words.size() == 1) text = "New best " + words[0] + "!";
  if (words.size() == 2) text = "New best " + words[0] + " and " + words[1] + "!";
  if (words.size() == 3) text = "New best " + words[0] + ", " + words[1] + ", and " + words[2] + "!";
  // Set even when there is no record: the empty text then wipes the line left from the previous
  // death.
  SetText(bestText, text);
  SetActive(timeBestFocus, newBestTime);
  SetActive(killsBestFocus, newBestKills);
  SetActive(coinsBestFocus, newBestCoins);
}

void DyingManager::Update() {
  // An empty timeout means that no countdown is running, and time does not count while the panel
  // is hidden.
  if (!killRewardsTimeout_.has_value() || !IsVisible()) return;
  *killRewardsTimeout_ -= engine::Time::deltaTime();
  if (*killRewardsTimeout_ <= 0) ShowKillRewards();
}

void DyingManager::ShowKillRewards() {
  // The animation's event and the timeout both lead here; the bar runs once per death.
  if (!killRewardsTimeout_.has_value()) return;
  // Cleared before the bar starts, so the later of the two callers stops at the test above.
  killRewardsTimeout_.reset();
  if (engine::Animator* a = animator.Get()) a->SetBool("Restart", false);
  engine::Ref<DyingManager> self(this);
  // The bar may finish after the screen is gone, so the callback looks the screen up through a
  // Ref.
  auto ended = [self] {
    if (DyingManager* screen = self.Get()) {
      screen->RefreshButtons();
      SetActive(screen->adviceGO, true);
    }
  };
  if (KillRewardUI* bar = killRewardUI.Get()) {
    bar->gameObject().SetActive(true);
    bar->Animate(givenStats.Kills, ended);
  } else {
    // Without a bar the closing step runs directly; otherwise no button would ever appear.
    ended();
  }
}

// Shows one button and hides the other: with rewards left the player can only collect, and
// continue appears once the list is empty.
void DyingManager::RefreshButtons() {
  SetShown(continueButton, treasureKillRewards.empty());
  SetShown(collectButton, !treasureKillRewards.empty());
}

void DyingManager::HideButtons() {
  SetShown(continueButton, false);
  SetShown(collectButton, false);
}

void DyingManager::OnClickCollect() {
  // While a chest is open a second press is ignored, since it would open the same front entry
  // again.
  if (treasureKillRewards.empty() || revealOpen_) return;
  // The entry is only copied here. It leaves the list in OnCollected, once the reveal reports
  // back.
  const TreasureLootResultPacket entry = treasureKillRewards.front();
  const TreasureRegistry* registry = TreasureRegistry::Instance().Get();
  const auto chest = registry != nullptr ? registry->GetTreasure(entry.TreasureID) : nullptr;
  revealOpen_ = true;
  engine::Ref<DyingManager> self(this);
  TreasureReveal::Get().OpenTreasureChest(chest, entry, [self] {
    if (DyingManager* screen = self.Get()) screen->OnCollected();
  });
}

void DyingManager::OnCollected() {
  revealOpen_ = false;
  if (treasureKillRewards.empty()) return;
  // Copied before the erase, because a reference to the front would no longer be valid when the
  // account processes the entry.
  const TreasureLootResultPacket entry = treasureKillRewards.front();
  treasureKillRewards.erase(treasureKillRewards.begin());
  const TreasureRegistry* registry = TreasureRegistry::Instance().Get();
  const auto chest = registry != nullptr ? registry->GetTreasure(entry.TreasureID) : nullptr;
  if (PlayerAccount* account = PlayerAccount::Instance().Get())
    account->ProcessTreasureContent(entry, chest.get());
  HideButtons();
  if (KillRewardUI* bar = killRewardUI.Get()) {
    bar->AnimateAgain();
  } else {
    // HideButtons has just hidden both buttons, so without a bar they must be brought back here.
    RefreshButtons();
  }
}

void DyingManager::OnClickTryAgain() {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  if (NetworkErrorUI* overlay = NetworkErrorUI::Instance().Get()) overlay->Hide();
  UiSounds::Get().PlayUIClick(false);
  // Both flags are cleared so that the next death again waits for both of its parts before it
  // names a record.
  timeShown = false;
  killsShown = false;
  killRewardsTimeout_.reset();
  MapLevelService::Get().OnGameEnded(false);
  if (AdsManager::Instance() != nullptr) {
    InterstitialAds::Get().ShowInterstitialAd(false);
  } else {
    Log::Error("AdsManager.Instance = null", LogCategory::UI);
  }
  if (PlayerAccount* account = PlayerAccount::Instance().Get()) {
    // Saved before the restart, with the values ShowDeath kept; newRunes carries the run's final
    // size.
    account->SaveProgress(newRunes, newKills, newCoins);
    account->RestartGame();
  }
}

void DyingManager::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<DyingManager>::RemapReferences(map);
  map.Remap(animator);
  map.Remap(continueButton);
  map.Remap(collectButton);
  map.Remap(bestText);
  map.Remap(deathTimeText);
  map.Remap(killsText);
  map.Remap(coinsText);
  map.Remap(causeOfDeathText);
  map.Remap(adviceText);
  map.Remap(adviceGO);
  map.Remap(otherPlayer);
  map.Remap(killRewardUI);
  map.Remap(killsBestFocus);
  map.Remap(timeBestFocus);
  map.Remap(coinsBestFocus);
}

}  // namespace Vellgard
