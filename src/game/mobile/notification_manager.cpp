/*
 * Keeps the device's scheduled notifications in step with the player document. Begin creates the
 * back end and waits for the player data; Init then asks for permission, and a grant subscribes to
 * the events that lead to a new schedule. Each reschedule cancels everything and builds the set
 * again from the current clock, so the individual schedule methods need no memory of what they
 * posted before. Permission refusals are counted in the stored settings and carry over to later
 * runs.
 */
#include "game/mobile/notification_manager.h"

#include <algorithm>

#include "base/slog/log.h"
#include "game/network/data_packets/offer_type.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/player_account.h"
#include "game/services/client_screen_events.h"
#include "game/services/start_up_events.h"
#include "platform/notifications_desktop.h"
#include "platform/stored_settings.h"
#include "tessel/networking/b_timer.h"

namespace Vellgard {

using platform::NOTIFICATION_CHANNEL;
using Tessel::Utils::DateTime;

namespace {

constexpr int kOneDay = 86400;

}  // namespace

NotificationManager::~NotificationManager() { Unsubscribe(); }

// The event handlers hold a bare this, so the destructor has to drop every subscription before the
// object is gone.
void NotificationManager::Unsubscribe() {
  for (engine::Subscription* s :
       {&loadedToken_, &mainMenuToken_, &dailyRewardToken_, &offersToken_, &challengesToken_})
    s->Reset();
}

platform::StoredSettings& NotificationManager::Settings() const {
  return settings_ != nullptr ? *settings_ : platform::StoredSettings::Default();
}

std::shared_ptr<PlayerDbEntry> NotificationManager::Player() const {
  if (playerSource_) return playerSource_();
  engine::Ref<PlayerAccount> account = PlayerAccount::Instance();
  return account != nullptr ? account->PlayerData() : nullptr;
}

DateTime NotificationManager::Now() const { return utcNow_ ? utcNow_() : DateTime::UtcNow(); }

// Negative once the time has passed; the saturation keeps a very distant date from wrapping around
// to a wrong sign.
int NotificationManager::SecondsUntil(const DateTime& time) const {
  return Tessel::Utils::WholeSecondsSaturated(time - Now());
}

int NotificationManager::DeniedPermissionCount() const { return Settings().GetInt(PERMISSION_KEY, 0); }

void NotificationManager::SetDeniedPermissionCount(int count) { Settings().SetInt(PERMISSION_KEY, count); }

void NotificationManager::Begin() {
  // Refusals counted as 0, 1 or 2 still go on; the third one stops the feature. No back end is
  // made in that case, so later reschedules end at their null check.
  if (DeniedPermissionCount() > ASK_FOR_PERMISSION_MAX_COUNT - 1) {
    Log::Error("Not starting notifications, because denied permissions too many times.");
    return;
  }
  if (backendFactory_) {
    notifications = backendFactory_();
  } else {
    Tessel::Networking::BTimer::Instance();  // runs the answers on the main thread
    notifications = std::make_shared<platform::DesktopNotifications>(
        platform::DesktopNotifications::Permission::Granted, [](std::function<void()> action) {
          Tessel::Networking::BTimer::ExecuteOnMainThread(std::move(action));
        });
  }
  // The permission request waits for the player data, because a grant schedules at once and reads
  // that document.
  loadedToken_ = PlayerAccount::OnPlayerDataLoaded.Add([this] { Init(); });
}

void NotificationManager::Init() {
  if (!notifications) return;
  notifications->Init([this, alive = std::weak_ptr<bool>(alive_)](bool b) {
    if (alive.lock()) OnPermissionGiven(b);
  });
}

void NotificationManager::OnPermissionGiven(bool b) {
  if (!b) {
    // The count grows by one with each refusal, and a grant does not set it back to 0.
    SetDeniedPermissionCount(DeniedPermissionCount() + 1);
    Log::Error("Permission not given. Will try to ask again next time.");
    return;
  }
  Log::Info("Permission given.");
  auto reschedule = [this] { RescheduleAllNotifications(); };
  mainMenuToken_ = StartUpEvents::OnMainMenuShown.Add(reschedule);
  dailyRewardToken_ = ClientScreenEvents::OnDailyRewardCollected.Add(reschedule);
  offersToken_ = ClientScreenEvents::OnNewOffersLoaded.Add(reschedule);
  challengesToken_ = ClientScreenEvents::OnChallengesUpdated.Add(reschedule);
  RescheduleAllNotifications();
}

void NotificationManager::OnApplicationFocus(bool focus) {
  // Losing focus is the moment the player leaves, so the reminder delays start counting from here.
  if (!focus) RescheduleAllNotifications();
}

void NotificationManager::RescheduleAllNotifications() {
  if (!notifications || !notifications->IsInitialized()) {
    Log::Error("Cannot reschedule notifications, because notifications not initialized");
    return;
  }
  Log::Info("RescheduleAllNotifications");
  // Has to come first: without it every reschedule would add a second copy of the same
  // notifications.
  notifications->CancelAllNotifications();
  ScheduleGeneralNotifications();
  ScheduleDailyRewardNotification();
  ScheduleShopNewOfferNotification();
  ScheduleChallengeNotification();
}

// The delays are 3, 7 and 14 days in seconds (3 * 86400 = 259200). As each reschedule cancels them
// and starts over, they fire only after that long without one.
void NotificationManager::ScheduleGeneralNotifications() {
  const char* text = "Valhalla awaits!";
  ScheduleNotification("Viking warrior, has your bloodlust vanished?", text, NOTIFICATION_CHANNEL::General,
                       259200);
  ScheduleNotification("Viking warrior, your blood rage is missed!", text, NOTIFICATION_CHANNEL::General,
                       604800);
  ScheduleNotification("Viking warrior, have you given up on the battle?", text,
                       NOTIFICATION_CHANNEL::General, 1209600);
}

void NotificationManager::ScheduleDailyRewardNotification() {
  std::shared_ptr<PlayerDbEntry> player = Player();
  if (!player) return;
  // Once the time has passed the reward is waiting already, and there is no future moment to
  // announce.
  if (Now() > player->NextTimeCollectedDailyReward) {
    Log::Info("No need to schedule daily reward, because it's now available.");
    return;
  }
  const int t = SecondsUntil(player->NextTimeCollectedDailyReward);
  ScheduleNotification("Your Daily Fortune Awaits!", "Spin the Wheel of Wyrd and claim your free treasure!",
                       NOTIFICATION_CHANNEL::ShopNRewards, t);
}

// The first offer's expiration stands for the whole list. With 10000 seconds left and an unused
// rewarded-ad offer, the reminder goes out after 10000 - 3600 = 6400 seconds; without such an
// offer, the new-offers text goes out after 10000.
void NotificationManager::ScheduleShopNewOfferNotification() {
  std::shared_ptr<PlayerDbEntry> player = Player();
  if (!player || player->Offers.empty()) {
    Log::Info("No offers found, so no notification");
    return;
  }
  const int t = SecondsUntil(player->Offers.front().Expiration);
  if (t <= 0) {
    Log::Info("No need to schedule shop offer, because it's now available.");
    return;
  }
  const bool freeOfferLeft =
      std::any_of(player->Offers.begin(), player->Offers.end(), [](const OfferDbEntry& offer) {
        return offer.OfferType == static_cast<std::int32_t>(OFFER_TYPE::RewardedAd) && !offer.Used;
      });
  // The subtraction needs more than an hour left. At 3000 seconds the other branch runs even if a
  // free offer is unused, and ScheduleNotification raises the delay to 3600.
  if (t > MINIMUM_SECOND_TIME && freeOfferLeft) {
    ScheduleNotification("One Hour Left to Claim Your Free Treasure!",
                         "Hurry and get your free treasure in the shop!", NOTIFICATION_CHANNEL::ShopNRewards,
                         t - MINIMUM_SECOND_TIME);
  } else {
    ScheduleNotification("New Treasures Await!",
                         "Claim your free reward and discover new offers in the shop!",
                         NOTIFICATION_CHANNEL::ShopNRewards, t);
  }
}

void NotificationManager::ScheduleChallengeNotification() {
  std::shared_ptr<PlayerDbEntry> player = Player();
  if (!player || !player->ActiveQuest) return;
  // A quest entry can be present without a running challenge; an id of 0 or below marks that.
  if (player->ActiveQuest->QuestID <= 0) {
    Log::Info("No active challenge to schedule notification.");
    return;
  }
  const int t = SecondsUntil(player->ActiveQuest->Expiration);
  const char* warning = "Time is running out. Can you prove your Viking pride?";
  // Tested from the longest time left to the shortest, so exactly one message is chosen: 100000
  // seconds gives the one-day warning after 13600, 50000 the one-hour warning after 46400, and
  // 2000 the expiry text.
  if (t > kOneDay) {
    ScheduleNotification("One Day Left to Complete the Challenge!", warning, NOTIFICATION_CHANNEL::Challenges,
                         t - kOneDay);
  } else if (t > MINIMUM_SECOND_TIME) {
    ScheduleNotification("One Hour Left to Complete the Challenge!", warning,
                         NOTIFICATION_CHANNEL::Challenges, t - MINIMUM_SECOND_TIME);
  } else if (t > 0) {
    ScheduleNotification("Challenge expired", "Fear not, though. Many more challenges await you!",
                         NOTIFICATION_CHANNEL::Challenges, t);
  } else {
    Log::Info("Challenge expired. No need to schedule notification.");
  }
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& text,
                                               NOTIFICATION_CHANNEL channel, int fireTimeInSeconds) {
  if (!notifications) return;
  // No notification fires sooner than an hour from now; a delay of 600 becomes 3600. This keeps a
  // reschedule on leaving from alerting the player straight away.
  notifications->ScheduleNotification(title, text, channel, std::max(fireTimeInSeconds, MINIMUM_SECOND_TIME));
}

}  // namespace Vellgard
