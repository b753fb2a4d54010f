/*
 * Translates game happenings into named analytics events and hands them to the service given in
 * Setup. Start asks that service to check its dependencies, and a successful answer sets a shared
 * flag. LogEvent drops whatever arrives before that. The methods below it mostly build an event
 * name, some adding parameters, and the progress methods report only when a milestone is crossed.
 */
#include "game/client/analytics_manager.h"

#include <charconv>

#include "game/client/analytics_services.h"
#include "game/mobile/achievement_manager.h"
#include "base/slog/log.h"
#include "base/tools/enum_ext.h"

namespace Vellgard {
namespace {

// Names go into event names the same on every device: ASCII lower case only.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// One decimal with a point, whatever the device's locale.
std::string OneDecimal(float value) {
  // The longest float in this format takes 42 characters with its sign, so 64 always suffice and
  // the error code needs no check. A value of 1 gives 1.0.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}

platform::AnalyticsParameter Int(const char* name, std::int32_t value) {
  return {name, static_cast<std::int64_t>(value)};
}

}  // namespace

// Must come before Start, which returns at once without a service and does not try again.
void AnalyticsManager::Setup(std::shared_ptr<platform::IAnalyticsService> service,
                             platform::PostToMainThread post) {
  service_ = std::move(service);
  post_ = std::move(post);
}

// One object answers both interfaces, so panels and progress code reach analytics without knowing
// this class.
void AnalyticsManager::Awake() {
  auto services = std::make_shared<AnalyticsServices>();
  UiAnalytics::Set(services);
  ProgressAnalytics::Set(services);
}

void AnalyticsManager::Start() {
  if (!service_) return;
  std::weak_ptr<platform::IAnalyticsService> weakService = service_;
  platform::PostToMainThread post = post_;
  // The answer comes on the service's own thread: only the service and the shared start
  // state are touched there; the log line goes to the main thread.
  service_->CheckAndFixDependenciesAsync([state = state_, weakService, post](int status) {
    std::shared_ptr<platform::IAnalyticsService> service = weakService.lock();
    if (!service) return;
    if (status == 0) {
      state->app = service->DefaultInstance();
      service->SetReportUncaughtExceptionsAsFatal(true);
      // Set last, so a thread that sees the flag also sees the app stored above.
      state->isInitialized.store(true);
      if (post) post([] { Log::Info("Analytics service initialized"); });
    } else if (post) {
      post([status] {
        Log::Error("Could not resolve all analytics dependencies: " + std::to_string(status));
      });
    }
  });
}

// Finds the first milestone above previous and returns it if current has reached it, otherwise -1.
// The list must ascend. With 10 and 20, going from 8 to 12 gives 10, and from 12 to 15 gives -1
// because 20 is still ahead. A jump from 5 to 25 reports just 10.
std::int32_t AnalyticsManager::GetNewMilestone(std::int32_t current, std::int32_t previous,
                                               const std::vector<std::int32_t>& milestones) {
  for (std::int32_t m : milestones) {
    if (m > previous) return current >= m ? m : -1;
  }
  return -1;
}

void AnalyticsManager::LogEvent(const std::string& eventName, const Parameters& parameters) {
  // Events that come too early are logged as errors and lost, not kept for later.
  if (!state_->isInitialized.load() || !service_) {
    Log::Error("Cannot log analytics event " + eventName + ": the analytics service is not initialized");
    return;
  }
  service_->LogEvent(eventName, parameters);
}

void AnalyticsManager::LogLevelRequested(SCENE_IDS sceneID) {
  LogNamed("map_" + Lower(EnumExt::NameOf(sceneID)) + "_requested");
}

void AnalyticsManager::LogLevelStarted(SCENE_IDS sceneID, const std::vector<std::int32_t>& equipped) {
  Log::Info("LogLevelStarted: " + EnumExt::NameOf(sceneID));
  // The order is a contract with the caller: equipped[0] is reported as main_weapon, equipped[1]
  // as off_weapon, and so on.
  static const char* const kSlots[] = {"main_weapon", "off_weapon", "helmet", "torso",
                                       "shoulders",   "hair",       "beard",  "amulet"};
  Parameters parameters;
  // Missing slots are sent as 0, so the event always carries all eight parameters; entries past
  // the eighth are ignored.
  for (std::size_t i = 0; i < std::size(kSlots); ++i)
    parameters.push_back(Int(kSlots[i], i < equipped.size() ? equipped[i] : 0));
  LogEvent("map_" + Lower(EnumExt::NameOf(sceneID)) + "_started", parameters);
}

void AnalyticsManager::LogLevelDied(SCENE_IDS sceneID, std::int32_t survivedTime) {
  Log::Info("LogLevelDied: " + EnumExt::NameOf(sceneID));
  const std::string scene = Lower(EnumExt::NameOf(sceneID));
  LogEvent("map_" + scene + "_died", {Int("survived_time", survivedTime)});
  // A death before the first milestone sends only the plain died event.
  if (survivedTime < TIME_MILESTONE_EVENTS.front()) return;
  for (std::size_t i = 1; i < TIME_MILESTONE_EVENTS.size(); ++i) {
    // The first milestone beyond the survived time means the one before it was the last reached:
    // with 60 and 120, a death at 90 is reported as died after 60 seconds.
    if (TIME_MILESTONE_EVENTS[i] > survivedTime) {
      LogNamed("map_" + scene + "_died_after_" + std::to_string(TIME_MILESTONE_EVENTS[i - 1]) + "_seconds");
      return;
    }
  }
}

void AnalyticsManager::LogLevelAbandoned(SCENE_IDS sceneID, std::int32_t survivedTime) {
  Log::Info("LogLevelAbandoned: " + EnumExt::NameOf(sceneID));
  LogEvent("map_" + Lower(EnumExt::NameOf(sceneID)) + "_abandoned", {Int("survived_time", survivedTime)});
}

void AnalyticsManager::LogChangedMindFromDeserting() { LogNamed("changed_mind_from_deserting"); }
void AnalyticsManager::LogRating(std::int32_t stars) {
  LogNamed("rated_" + std::to_string(stars) + "_stars");
}
void AnalyticsManager::LogCollectedCollectible(CollectableCollisionResult res) {
  LogNamed("collected_" + Lower(EnumExt::NameOf(res)));
}
void AnalyticsManager::LogOpenedEquipment() { LogNamed("opened_equipment"); }
void AnalyticsManager::LogChangedEquipment(ITEM_TYPE slotID) {
  LogEvent("changed_equipment", {{"slot", Lower(EnumExt::NameOf(slotID))}});
}
void AnalyticsManager::LogOpenedQuests() { LogNamed("opened_quests"); }
void AnalyticsManager::LogOpenedShop() { LogNamed("opened_shop"); }
void AnalyticsManager::LogOpenedSettings() { LogNamed("opened_settings"); }

void AnalyticsManager::LogTimeProgress(const std::string& timeType, std::int32_t currentTime,
                                       std::int32_t previousTime) {
  const std::int32_t m = GetNewMilestone(currentTime, previousTime, TIME_MILESTONE_EVENTS);
  // The milestone becomes part of the event name, so a time type of played and a milestone of 60
  // gives played_60.
  if (m != -1) LogNamed(timeType + "_" + std::to_string(m));
}

void AnalyticsManager::LogKillProgress(std::int32_t currentKills, std::int32_t previousKills) {
  const std::int32_t m = GetNewMilestone(currentKills, previousKills, KILL_EVENTS);
  if (m != -1) LogNamed("kills_" + std::to_string(m));
  // Runs on every call, with or without a new milestone, and receives the full kill count.
  AchievementManager::ReportKillAchievement(currentKills);
}

void AnalyticsManager::LogNewKills(std::int32_t v) { LogEvent("new_kills", {Int("amount", v)}); }
void AnalyticsManager::LogNewRunesCollected(std::int32_t v) {
  LogEvent("new_runes_collected", {Int("amount", v)});
}
void AnalyticsManager::LogNewCoinsCollected(std::int32_t v) {
  LogEvent("new_coins_collected", {Int("amount", v)});
}
void AnalyticsManager::LogCoinsSpent(std::int32_t v) { LogEvent("coins_spent", {Int("amount", v)}); }
void AnalyticsManager::LogRunesSpent(std::int32_t v) { LogEvent("runes_spent", {Int("amount", v)}); }
void AnalyticsManager::LogQuestStarted(std::int32_t id) { LogEvent("quest_started", {Int("quest_id", id)}); }
void AnalyticsManager::LogQuestCancelled(std::int32_t id) {
  LogEvent("quest_cancelled", {Int("quest_id", id)});
}
// Sends two events, one with the id in its name and one with the id as a parameter, so completions
// can be counted per quest or together.
void AnalyticsManager::LogQuestCompleted(std::int32_t id) {
  LogNamed("quest" + std::to_string(id) + "_completed");
  LogEvent("quest_completed", {Int("quest_id", id)});
}
void AnalyticsManager::LogPurchaseCompleted(const std::string& id) {
  LogEvent("purchase_completed", {{"product_id", id}});
  LogNamed("purchased_" + id);
}
void AnalyticsManager::LogNameSet() { LogNamed("player_name_set"); }
void AnalyticsManager::LogAcceptedTerms() { LogNamed("accepted_terms"); }
void AnalyticsManager::LogDeclinedTerms() { LogNamed("declined_terms"); }
// Rounding to one decimal limits the number of event names: volumes from 0 to 1 give at most
// eleven.
void AnalyticsManager::LogChangedMusicVolume(float vol) {
  LogNamed("changed_music_volume_" + OneDecimal(vol));
}
void AnalyticsManager::LogChangedSFXVolume(float vol) { LogNamed("changed_sfx_volume_" + OneDecimal(vol)); }
void AnalyticsManager::LogClickedOnHelp() { LogNamed("clicked_on_help"); }
// The link name is not lower-cased here, so its spelling at the call site decides the event name.
void AnalyticsManager::LogClickedOnLink(const std::string& link) { LogNamed("clicked_on_" + link); }
void AnalyticsManager::LogNoAdsShown() { LogNamed("no_ads_offer_shown"); }
void AnalyticsManager::LogNoAdsClickedOnShop() { LogNamed("no_ads_clicked_on_shop"); }
void AnalyticsManager::LogInsufficientFundsClickedOnShop() { LogNamed("insufficient_funds_clicked_on_shop"); }
void AnalyticsManager::LogHasUsedMainWeapon() { LogNamed("has_used_main_weapon"); }
void AnalyticsManager::LogHasMoved() { LogNamed("has_moved"); }
void AnalyticsManager::LogHasUsedOffWeapon() { LogNamed("has_used_off_weapon"); }

}  // namespace Vellgard
