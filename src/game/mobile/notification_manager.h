#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "platform/notifications.h"
#include "tessel/utils/date_time.h"

namespace platform {
class StoredSettings;
}

namespace Vellgard {

class PlayerDbEntry;

// Schedules the reminders, daily-reward, offer and challenge notifications from the player
// document, anew on every focus loss and on every event that moves their times.
class NotificationManager : public engine::Behaviour {
 public:
  static constexpr const char* PERMISSION_KEY = "Kfsgtbnynp3608277810078218647qyedtwjq";
  static constexpr int ASK_FOR_PERMISSION_MAX_COUNT = 3;
  static constexpr int MINIMUM_SECOND_TIME = 3600;

  using BackendFactory = std::function<std::shared_ptr<platform::INotifications>()>;
  using UtcClock = std::function<Tessel::Utils::DateTime()>;
  using PlayerSource = std::function<std::shared_ptr<PlayerDbEntry>()>;

  NotificationManager() = default;
  ~NotificationManager() override;

  // Defaults: the desktop stand-in answering on the main thread, the system's UTC clock, the
  // device's store and PlayerAccount's document.
  void SetBackendFactory(BackendFactory factory) { backendFactory_ = std::move(factory); }
  void SetUtcClock(UtcClock clock) { utcNow_ = std::move(clock); }
  void SetSettings(platform::StoredSettings* settings) { settings_ = settings; }
  void SetPlayerSource(PlayerSource source) { playerSource_ = std::move(source); }

  int DeniedPermissionCount() const;
  void SetDeniedPermissionCount(int count);

  // Once per run, when the component first runs.
  void Begin();
  void Init();
  void OnPermissionGiven(bool b);
  void RescheduleAllNotifications();
  void OnApplicationFocus(bool focus) override;

  void ScheduleGeneralNotifications();
  void ScheduleDailyRewardNotification();
  void ScheduleShopNewOfferNotification();
  void ScheduleChallengeNotification();
  void ScheduleNotification(const std::string& title, const std::string& text, platform::NOTIFICATION_CHANNEL channel,
                            int fireTimeInSeconds);
  bool IsChannelAllowed(platform::NOTIFICATION_CHANNEL) const { return true; }

 protected:
  void Start() override { Begin(); }

 private:
  platform::StoredSettings& Settings() const;
  std::shared_ptr<PlayerDbEntry> Player() const;
  Tessel::Utils::DateTime Now() const;
  // Whole seconds from now until the time, between UTC instants, saturated to int32.
  int SecondsUntil(const Tessel::Utils::DateTime& time) const;
  void Unsubscribe();

  std::shared_ptr<platform::INotifications> notifications;
  BackendFactory backendFactory_;
  UtcClock utcNow_;
  platform::StoredSettings* settings_ = nullptr;
  PlayerSource playerSource_;
  engine::Subscription loadedToken_;
  engine::Subscription mainMenuToken_, dailyRewardToken_, offersToken_, challengesToken_;
  // Answers of the back end that come after this component is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vellgard
