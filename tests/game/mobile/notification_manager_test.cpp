/*
 * Checks which local notifications the manager schedules, when it may do so and how it deals with
 * refused permission. Start wires a manager to the fixture's clock, player, settings file and
 * recording back end. Events such as a loaded player make it ask for permission or schedule; when
 * the back end has to ask, the answer waits in a queue until RunPosted. The tests then read what
 * was recorded, with Delays turning fire times back into seconds from now.
 */
#include "game/mobile/notification_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/network/data_packets/offer_type.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/player_account.h"
#include "game/services/client_screen_events.h"
#include "game/services/start_up_events.h"
#include "platform/notifications_desktop.h"
#include "platform/stored_settings.h"
#include "support/scoped_time_zone.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

using platform::DesktopNotifications;
using Tessel::Utils::DateTime;
using Tessel::Utils::DateTimeKind;

// DateTime counts ticks of 100 ns from the year 1; this is the count at the start of 1970, so
// subtracting it leads to Unix time.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class NotificationManagerTest : public ::testing::Test {
 protected:
  NotificationManagerTest() : settings(dir / "settings.db") {}

  // A manager on the fixed clock whose back end answers through the test's queue.
  std::unique_ptr<NotificationManager> Start(DesktopNotifications::Permission permission) {
    // The setters come before Begin, so the manager starts with the test's sources in place. The
    // lambdas read now and player when called, which lets a test change both after the start.
    auto manager = std::make_unique<NotificationManager>();
    manager->SetSettings(&settings);
    manager->SetUtcClock([this] { return now; });
    manager->SetPlayerSource([this] { return player; });
    // Permission is captured by value, since the factory may be called after Start has returned.
    // The counter shows whether a back end was asked for at all.
    manager->SetBackendFactory([this, permission] {
      ++backendsCreated;
      backend = std::make_shared<DesktopNotifications>(
          permission, [this](std::function<void()> action) { posted.push_back(std::move(action)); },
          [this] {
            // Turns the fixed clock into system time: ticks less the epoch, divided by ticks per
            // second. Delays computes its base the same way, so the two match to the second.
            return std::chrono::system_clock::time_point(
                std::chrono::seconds((now.GetTicks() - kUnixEpochTicks) / DateTime::TicksPerSecond));
          });
      return backend;
    });
    manager->Begin();
    return manager;
  }

  void RunPosted() {
    while (!posted.empty()) {
      // Taken off the queue before it runs, so an action may post another, which this loop then
      // runs too.
      auto action = std::move(posted.front());
      posted.pop_front();
      action();
    }
  }

  // Delays of the recorded notifications from the clock's now, in seconds.
  std::vector<std::int64_t> Delays() const {
    std::vector<std::int64_t> delays;
    const auto base = std::chrono::seconds((now.GetTicks() - kUnixEpochTicks) / DateTime::TicksPerSecond);
    for (const auto& n : backend->Scheduled())
      delays.push_back(std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch() - base).count());
    return delays;
  }

  // A fixed zone far from UTC: document times in local kind must count as the same instants.
  vellgard_test::ScopedTimeZone zone{"XYZ-05:30"};
  // Declared before settings, which opens a file in it: made first, removed last.
  support::TempDir dir;
  platform::StoredSettings settings;
  DateTime now{2026, 3, 10, 12, 0, 0, DateTimeKind::Utc};
  std::shared_ptr<PlayerDbEntry> player = std::make_shared<PlayerDbEntry>();
  std::shared_ptr<DesktopNotifications> backend;
  std::deque<std::function<void()>> posted;
  int backendsCreated = 0;
};

OfferDbEntry Offer(OFFER_TYPE type, bool used, DateTime expiration) {
  OfferDbEntry offer;
  offer.OfferType = static_cast<std::int32_t>(type);
  offer.Used = used;
  offer.Expiration = expiration;
  return offer;
}

// A row sets up a player and names what must follow the three general reminders. The daily reward
// is announced when due, but no sooner than an hour ahead: 600 seconds become 3600, and a past
// time schedules nothing. Fractions are cut, so 18000.9 gives 18000.
TEST_F(NotificationManagerTest, ScheduleTable) {
  struct Expected {
    std::string channel, title;
    std::int64_t delay;
  };
  struct Case {
    const char* name;
    std::function<void(PlayerDbEntry&, DateTime)> setUp;
    std::vector<Expected> expected;  // after the three general reminders
  };
  // Rows are written as seconds from now and handed over in local time, 5:30 ahead of UTC; mixing
  // up the two kinds would shift a delay by 19800 seconds.
  const auto in = [](DateTime at, double seconds) { return at.AddSeconds(seconds).ToLocalTime(); };
  const std::vector<Case> cases = {
      {"daily reward in 10 minutes is floored",
       [&](PlayerDbEntry& p, DateTime at) { p.NextTimeCollectedDailyReward = in(at, 600); },
       {{"ShopNRewards", "Your Daily Fortune Awaits!", 3600}}},
      {"daily reward in 5 hours, fraction dropped",
       [&](PlayerDbEntry& p, DateTime at) { p.NextTimeCollectedDailyReward = in(at, 18000.9); },
       {{"ShopNRewards", "Your Daily Fortune Awaits!", 18000}}},
      {"daily reward already due", [&](PlayerDbEntry& p, DateTime at) { p.NextTimeCollectedDailyReward = in(at, -1); },
       {}},
      {"first offer in 2 hours with a free offer left",
       [&](PlayerDbEntry& p, DateTime at) {
         // The first offer in the list sets the time, and the unused RewardedAd behind it changes
         // the message: 7200 less an hour of warning is 3600. The RewardedAd's own 60 seconds play
         // no part.
         p.Offers = {Offer(OFFER_TYPE::RareCards, false, in(at, 7200)),
                     Offer(OFFER_TYPE::RewardedAd, false, in(at, 60))};
       },
       {{"ShopNRewards", "One Hour Left to Claim Your Free Treasure!", 3600}}},
      {"first offer in 2 hours, free offer used",
       [&](PlayerDbEntry& p, DateTime at) {
         // With the RewardedAd used there is no warning to give, so the notice comes when the
         // first offer ends, at the full 7200.
         p.Offers = {Offer(OFFER_TYPE::RewardedAd, true, in(at, 7200)), Offer(OFFER_TYPE::CommonCards, false, in(at, 60))};
       },
       {{"ShopNRewards", "New Treasures Await!", 7200}}},
      {"first offer within the hour with a free offer left",
       [&](PlayerDbEntry& p, DateTime at) { p.Offers = {Offer(OFFER_TYPE::RewardedAd, false, in(at, 1800))}; },
       {{"ShopNRewards", "New Treasures Await!", 3600}}},
      {"first offer expired", [&](PlayerDbEntry& p, DateTime at) {
         // An expiry equal to now counts as over, and the later second offer does not take its
         // place.
         p.Offers = {Offer(OFFER_TYPE::RewardedAd, false, in(at, 0)), Offer(OFFER_TYPE::RareCards, false, in(at, 9000))};
       },
       {}},
      {"challenge ends in 3 days",
       [&](PlayerDbEntry& p, DateTime at) { p.ActiveQuest->QuestID = 4, p.ActiveQuest->Expiration = in(at, 3 * 86400); },
       {{"Challenges", "One Day Left to Complete the Challenge!", 2 * 86400}}},
      {"challenge ends in 5 hours",
       [&](PlayerDbEntry& p, DateTime at) { p.ActiveQuest->QuestID = 4, p.ActiveQuest->Expiration = in(at, 18000); },
       {{"Challenges", "One Hour Left to Complete the Challenge!", 14400}}},
      {"challenge ends in 30 minutes",
       [&](PlayerDbEntry& p, DateTime at) { p.ActiveQuest->QuestID = 4, p.ActiveQuest->Expiration = in(at, 1800); },
       {{"Challenges", "Challenge expired", 3600}}},
      {"challenge over", [&](PlayerDbEntry& p, DateTime at) {
         // The time left picks the message: 3 days warn a day ahead (259200 - 86400 = 172800),
         // 18000 seconds warn an hour ahead at 14400, and 1800 announce the end, raised to 3600. A
         // challenge already over gives nothing.
         p.ActiveQuest->QuestID = 4, p.ActiveQuest->Expiration = in(at, -10);
       },
       {}},
      {"no active challenge",
       [&](PlayerDbEntry& p, DateTime at) { p.ActiveQuest->QuestID = 0, p.ActiveQuest->Expiration = in(at, 18000); },
       {}},
      {"delays beyond 32 bits saturate",
       [&](PlayerDbEntry& p, DateTime) {
         p.NextTimeCollectedDailyReward = DateTime::MaxValue();
         // The time left is cut to INT_MAX before the day of warning is taken off, hence INT_MAX -
         // 86400 below.
         p.ActiveQuest->QuestID = 4, p.ActiveQuest->Expiration = DateTime(9000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
       },
       {{"ShopNRewards", "Your Daily Fortune Awaits!", INT_MAX},
        {"Challenges", "One Day Left to Complete the Challenge!", std::int64_t{INT_MAX} - 86400}}},
  };
  auto manager = Start(DesktopNotifications::Permission::Granted);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *player = PlayerDbEntry();
    // The baseline adds nothing of its own: the reward is 5 seconds past, and the fresh quest
    // entry gives setUp something to write to.
    player->NextTimeCollectedDailyReward = now.AddSeconds(-5);
    player->ActiveQuest = ActiveQuestDbEntry();
    c.setUp(*player, now);
    PlayerAccount::OnPlayerDataLoaded.Invoke();  // granted up front: the set is scheduled at once

    const auto& scheduled = backend->Scheduled();
    // Fatal, because the checks below index by these counts.
    ASSERT_EQ(scheduled.size(), 3 + c.expected.size());
    const std::vector<std::int64_t> delays = Delays();
    EXPECT_EQ(scheduled[0].title, "Viking warrior, has your bloodlust vanished?");
    EXPECT_EQ(scheduled[2].title, "Viking warrior, have you given up on the battle?");
    // 3, 7 and 14 days in seconds.
    EXPECT_EQ(delays[0], 259200);
    EXPECT_EQ(delays[1], 604800);
    EXPECT_EQ(delays[2], 1209600);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(scheduled[i].channelId, "General");
      EXPECT_EQ(scheduled[i].text, "Valhalla awaits!");
    }
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(scheduled[3 + i].channelId, c.expected[i].channel);
      EXPECT_EQ(scheduled[3 + i].title, c.expected[i].title);
      EXPECT_EQ(delays[3 + i], c.expected[i].delay);
      EXPECT_EQ(scheduled[3 + i].smallIcon, "icon_0");
      EXPECT_EQ(scheduled[3 + i].largeIcon, "icon_1");
    }
  }
}

TEST_F(NotificationManagerTest, GrantedAnswerRegistersChannelsAndReschedulesOnEveryTrigger) {
  auto manager = Start(DesktopNotifications::Permission::AskGrant);
  player->NextTimeCollectedDailyReward = now.AddSeconds(7200);

  manager->OnApplicationFocus(false);  // before permission: nothing happens
  PlayerAccount::OnPlayerDataLoaded.Invoke();
  EXPECT_FALSE(backend->IsInitialized());  // the answer comes on the main thread later
  EXPECT_TRUE(backend->Scheduled().empty());
  // Delivers the granted answer; registering the channels and the first scheduling follow from it.
  RunPosted();
  ASSERT_TRUE(backend->IsInitialized());
  ASSERT_EQ(backend->Channels().size(), 3u);
  EXPECT_EQ(backend->Channels()[1].id, "ShopNRewards");
  EXPECT_EQ(backend->Channels()[1].name, "ShopNRewards");
  EXPECT_EQ(backend->Channels()[2].description, "Challenges notifications");
  EXPECT_EQ(backend->Channels()[0].importance, 3);
  EXPECT_EQ(backend->Channels()[0].lockScreenVisibility, 0);
  // Three general reminders and the daily reward.
  EXPECT_EQ(backend->Scheduled().size(), 4u);

  // Each trigger replaces the whole set, so repeats never pile up; times follow the clock.
  const std::vector<std::function<void()>> triggers = {
      [] { StartUpEvents::OnMainMenuShown.Invoke(); },       [] { ClientScreenEvents::OnDailyRewardCollected.Invoke(); },
      [] { ClientScreenEvents::OnNewOffersLoaded.Invoke(); }, [] { ClientScreenEvents::OnChallengesUpdated.Invoke(); },
      [&] { manager->OnApplicationFocus(false); }};
  for (const auto& trigger : triggers) {
    now = now.AddSeconds(1200);
    trigger();
    ASSERT_EQ(backend->Scheduled().size(), 4u);
    // From 7200 the reward comes 1200 nearer with each trigger: 6000, 4800, 3600, then 2400 and
    // 1200, both held at 3600. Index 3 is the entry after the general reminders.
    EXPECT_EQ(Delays()[3], std::max<std::int64_t>(3600, (player->NextTimeCollectedDailyReward - now).count() / 10'000'000));
  }
  // Emptied first, so that anything found afterwards would come from regaining focus, which must
  // not schedule.
  backend->CancelAllNotifications();
  manager->OnApplicationFocus(true);
  EXPECT_TRUE(backend->Scheduled().empty());

  // A second login of the run grants again without duplicating the event subscriptions.
  PlayerAccount::OnPlayerDataLoaded.Invoke();
  RunPosted();
  backend->CancelAllNotifications();
  StartUpEvents::OnMainMenuShown.Invoke();
  EXPECT_EQ(backend->Scheduled().size(), 3u + 1u);
  EXPECT_EQ(backend->Channels().size(), 3u);
}

TEST_F(NotificationManagerTest, RefusalsAreCountedAndThreeStopTheAsking) {
  for (auto refusal : {DesktopNotifications::Permission::AskDeny, DesktopNotifications::Permission::AskDenyDontAskAgain}) {
    // The refusal count lives in the settings, so the second kind of refusal has to start from
    // none.
    settings.DeleteAll();
    auto manager = Start(refusal);
    for (int login = 1; login <= 3; ++login) {
      PlayerAccount::OnPlayerDataLoaded.Invoke();
      RunPosted();
      EXPECT_EQ(backend->PermissionRequests(), login);
      EXPECT_EQ(settings.GetInt(NotificationManager::PERMISSION_KEY), login);
    }
    // Neither losing focus nor the main menu may schedule without permission.
    manager->OnApplicationFocus(false);
    StartUpEvents::OnMainMenuShown.Invoke();
    EXPECT_FALSE(backend->IsInitialized());
    EXPECT_TRUE(backend->Channels().empty());
    EXPECT_TRUE(backend->Scheduled().empty());
  }

  // The next start with three refusals stored creates no back end and asks nothing; with two it still asks.
  struct Case {
    int stored;
    int backends;
  };
  for (const Case& c : {Case{3, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.stored);
    settings.SetInt(NotificationManager::PERMISSION_KEY, c.stored);
    backendsCreated = 0;
    // Drops the back end of the previous round. With three refusals stored it stays null, which is
    // why the counter is checked instead.
    backend.reset();
    auto manager = Start(DesktopNotifications::Permission::AskDeny);
    PlayerAccount::OnPlayerDataLoaded.Invoke();
    RunPosted();
    EXPECT_EQ(backendsCreated, c.backends);
    // 3 + 0 and 2 + 1: both rows end at three stored refusals.
    EXPECT_EQ(settings.GetInt(NotificationManager::PERMISSION_KEY), c.stored + c.backends);
    manager->OnApplicationFocus(false);  // logs its error line, touches nothing
  }
}

}  // namespace
}  // namespace Vellgard
