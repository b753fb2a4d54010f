/*
 * Gives game code typed calls for its events, over a general LogEvent that takes an event name and
 * a parameter list. Setup hands in the service and the main-thread poster and has to come before
 * Start, whose continuation then reports readiness. That readiness sits in a separately allocated
 * StartState, shared by pointer, so the service's thread can write it while game code polls
 * isInitialized.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game_settings/item_type.h"
#include "game/maps/scene_ids.h"
#include "game/services/collectable_collision_result.h"
#include "game/services/i_progress_analytics.h"
#include "game/services/i_ui_analytics.h"
#include "game/system/singleton.h"
#include "platform/analytics_service.h"
#include "platform/post_to_main_thread.h"

namespace Vellgard {

// The game's one front to the analytics service: the event catalogue. Events are dropped,
// with an error line each, until the service has reported itself ready.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
 public:
  using Parameters = std::vector<platform::AnalyticsParameter>;

  // The service and how its start's log line reaches the main thread; set before Start.
  void Setup(std::shared_ptr<platform::IAnalyticsService> service, platform::PostToMainThread post);

  // Reads false even before Setup, because state_ is created with the object; the atomic load lets
  // it be called while the service's thread sets the flag.
  bool isInitialized() const { return state_->isInitialized.load(); }

  // Static, so the milestone list has to be passed in. The current value comes first and the
  // previous one second; swapped arguments still compile.
  static std::int32_t GetNewMilestone(std::int32_t current, std::int32_t previous,
                                      const std::vector<std::int32_t>& milestones);

  void LogEvent(const std::string& eventName, const Parameters& parameters);
  void LogLevelRequested(SCENE_IDS sceneID);
  void LogLevelStarted(SCENE_IDS sceneID, const std::vector<std::int32_t>& equipped);
  void LogLevelDied(SCENE_IDS sceneID, std::int32_t survivedTime);
  void LogLevelAbandoned(SCENE_IDS sceneID, std::int32_t survivedTime);
  void LogChangedMindFromDeserting();
  void LogRating(std::int32_t stars);
  void LogCollectedCollectible(CollectableCollisionResult res);
  void LogOpenedEquipment();
  void LogChangedEquipment(ITEM_TYPE slotID);
  void LogOpenedQuests();
  void LogOpenedShop();
  void LogOpenedSettings();
  void LogTimeProgress(const std::string& timeType, std::int32_t currentTime, std::int32_t previousTime);
  // Takes the new total before the old one, the order in which AnalyticsServices passes them on.
  void LogKillProgress(std::int32_t currentKills, std::int32_t previousKills);
  void LogNewKills(std::int32_t newKills);
  void LogNewRunesCollected(std::int32_t val);
  void LogNewCoinsCollected(std::int32_t val);
  void LogCoinsSpent(std::int32_t val);
  void LogRunesSpent(std::int32_t val);
  void LogQuestStarted(std::int32_t questID);
  void LogQuestCancelled(std::int32_t questID);
  void LogQuestCompleted(std::int32_t questID);
  void LogPurchaseCompleted(const std::string& id);
  void LogNameSet();
  void LogAcceptedTerms();
  void LogDeclinedTerms();
  void LogChangedMusicVolume(float vol);
  void LogChangedSFXVolume(float vol);
  void LogClickedOnHelp();
  void LogClickedOnLink(const std::string& link);
  void LogNoAdsShown();
  void LogNoAdsClickedOnShop();
  void LogInsufficientFundsClickedOnShop();
  void LogHasUsedMainWeapon();
  void LogHasMoved();
  void LogHasUsedOffWeapon();

  // These lists are per-object const members, so an AnalyticsManager cannot be assigned to; both
  // run in strictly ascending order.
  const std::vector<std::int32_t> KILL_EVENTS{1, 3, 10, 25, 50, 100};
  const std::vector<std::int32_t> TIME_MILESTONE_EVENTS{
      15,   30,   60,    90,    120,   180,   300,   600,    900,    1200,   1800,
      3600, 7200, 10800, 14400, 18000, 43200, 86400, 172800, 345600, 604800, 2592000};

 protected:
  // Registers the front in the shell's analytics slots.
  void Awake() override;
  void Start() override;

 private:
  // What the service's start continuation sets on its own thread; it may outlive this.
  struct StartState {
    // Atomic because the service's thread sets it while other threads may read it through
    // isInitialized.
    std::atomic<bool> isInitialized{false};
    std::string app;
  };

  void LogNamed(const std::string& name) { LogEvent(name, {}); }

  std::shared_ptr<platform::IAnalyticsService> service_;
  platform::PostToMainThread post_;
  // Shared rather than held by value, so a start continuation that finishes after this object is
  // gone still writes to live memory.
  std::shared_ptr<StartState> state_ = std::make_shared<StartState>();
};

}  // namespace Vellgard
