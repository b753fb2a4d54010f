/*
 * The analytics manager is tested against the desktop analytics service, which keeps the events it
 * receives so that their names and parameters can be read back. Make builds the manager without
 * starting it, and Start steps one frame and waits for the service's thread. Events logged before
 * that, or after a failed start, must leave no trace in the service. Some tests reach the manager
 * through process-wide access points instead of the returned reference, and the fixture resets
 * those after each test.
 */
#include "game/client/analytics_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/client/privacy_policy.h"
#include "platform/analytics_service_desktop.h"
#include "support/console_capture.h"
#include "support/main_thread_queue.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  ~AnalyticsTest() override {
    UiAnalytics::Reset();
    ProgressAnalytics::Reset();
  }
  // A status of 0 lets the service start, and the failure test passes 2. No frame is stepped here,
  // so a test can still log before the start.
  AnalyticsManager& Make(int status = 0) {
    service = std::make_shared<platform::DesktopAnalyticsService>(status);
    AnalyticsManager& analytics = engine::GameObject::Create("analytics").AddComponent<AnalyticsManager>();
    analytics.Setup(service, queue.Poster());
    return analytics;
  }
  // Runs the start and waits for its answer on the service's thread.
  void Start() {
    // The component's first frame begins the start, so the step must come before the join.
    world.Step(1.0 / 30);
    service->Join();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : service->Events()) names.push_back(e.name);
    return names;
  }
  // Matches on the text alone and counts lines, so a test can check that a message came exactly
  // once per call.
  int ErrorLinesWith(const std::string& part) const {
    return static_cast<int>(std::count_if(capture.lines.begin(), capture.lines.end(), [&](const auto& l) {
      return l.text.find(part) != std::string::npos;
    }));
  }

  // Declared first, so it is already capturing when the other members are built.
  vellgard_test::ConsoleCapture capture;
  support::MainThreadQueue queue;
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  std::shared_ptr<platform::DesktopAnalyticsService> service;
};

TEST_F(AnalyticsTest, EventsBeforeStartAreDroppedAndNeverReplayed) {
  AnalyticsManager& analytics = Make();
  analytics.LogOpenedShop();
  analytics.LogHasMoved();
  // One line for each of the two dropped calls.
  EXPECT_EQ(ErrorLinesWith("not initialized"), 2);
  Start();
  EXPECT_TRUE(analytics.isInitialized());
  EXPECT_TRUE(service->ReportsUncaughtAsFatal());
  analytics.LogOpenedSettings();
  EXPECT_EQ(Names(), std::vector<std::string>{"opened_settings"});
}

TEST_F(AnalyticsTest, FailedStartDropsEverything) {
  AnalyticsManager& analytics = Make(2);
  Start();
  // The answer is handled through the main-thread queue, so the queue has to be run until the
  // message shows up.
  ASSERT_TRUE(queue.RunUntil([&] { return ErrorLinesWith("dependencies") == 1; }));
  analytics.LogOpenedShop();
  EXPECT_FALSE(analytics.isInitialized());
  EXPECT_TRUE(service->Events().empty());
}

TEST_F(AnalyticsTest, DiedAfterMilestones) {
  struct Case {
    std::int32_t seconds;
    std::vector<std::string> events;
  };
  // Besides the plain event, the highest threshold reached is logged: 59 s still counts as 30, and
  // 60 s moves on to 60. The 604800 threshold (7 days) holds up to 2591999 s, and from 2592000 s
  // (30 days) no threshold event is sent.
  const std::vector<Case> cases = {
      {14, {"map_valhalla_died"}},
      {15, {"map_valhalla_died", "map_valhalla_died_after_15_seconds"}},
      {59, {"map_valhalla_died", "map_valhalla_died_after_30_seconds"}},
      {60, {"map_valhalla_died", "map_valhalla_died_after_60_seconds"}},
      {2591999, {"map_valhalla_died", "map_valhalla_died_after_604800_seconds"}},
      {2592000, {"map_valhalla_died"}},
  };
  AnalyticsManager& analytics = Make();
  Start();
  for (const Case& c : cases) {
    // Events pile up in one service across the cases, so the count taken here marks where this
    // case's events begin.
    const std::size_t before = service->Events().size();
    analytics.LogLevelDied(SCENE_IDS::Valhalla, c.seconds);
    std::vector<std::string> names = Names();
    EXPECT_EQ(std::vector<std::string>(names.begin() + before, names.end()), c.events) << c.seconds;
  }
  EXPECT_EQ(std::get<std::int64_t>(service->Events().front().parameters.at(0).value), 14);
}

TEST_F(AnalyticsTest, KillMilestones) {
  // Given as previous then current, while GetNewMilestone takes the current value first.
  struct Case {
    std::int32_t previous, current, expected;
  };
  const AnalyticsManager::Parameters none;
  for (const Case& c :
       std::vector<Case>{{0, 1, 1}, {1, 2, -1}, {0, 30, 1}, {2, 3, 3}, {100, 500, -1}, {99, 100, 100}})
    EXPECT_EQ(AnalyticsManager::GetNewMilestone(c.current, c.previous, {1, 3, 10, 25, 50, 100}), c.expected)
        << c.previous << " -> " << c.current;
}

TEST_F(AnalyticsTest, NamesAndParameters) {
  AnalyticsManager& analytics = Make();
  Start();
  analytics.LogQuestCompleted(7);
  analytics.LogLevelRequested(SCENE_IDS::Unset);
  analytics.LogCollectedCollectible(CollectableCollisionResult::Mushrooms);
  analytics.LogChangedEquipment(ITEM_TYPE::MAIN_WEAPON);
  analytics.LogChangedMusicVolume(0.5f);
  analytics.LogChangedSFXVolume(0.3f);
  analytics.LogPurchaseCompleted("gems3");
  analytics.LogKillProgress(30, 0);
  // A quest and a purchase each send two events, one general and one with the id in its name,
  // which is why the parameter checks below use indices 1, 4 and 7.
  EXPECT_EQ(Names(), (std::vector<std::string>{"quest7_completed", "quest_completed", "map_unset_requested",
                                               "collected_mushrooms", "changed_equipment",
                                               "changed_music_volume_0.5", "changed_sfx_volume_0.3",
                                               "purchase_completed", "purchased_gems3", "kills_1"}));
  // Reaches the same manager through the process-wide access point, as its event lands in the same
  // service.
  ProgressAnalytics::Get().LogNewKills(4);
  EXPECT_EQ(Names().back(), "new_kills");
  const auto events = service->Events();
  EXPECT_EQ(events[1].parameters.at(0).name, "quest_id");
  EXPECT_EQ(std::get<std::int64_t>(events[1].parameters.at(0).value), 7);
  EXPECT_EQ(std::get<std::string>(events[4].parameters.at(0).value), "main_weapon");
  EXPECT_EQ(std::get<std::string>(events[7].parameters.at(0).value), "gems3");
}

TEST_F(AnalyticsTest, AcceptingThePrivacyPolicyLogsAcceptedTerms) {
  static support::TempDir settingsDir;  // the panel stores its acceptance in the default store
  setenv("VELLGARD_SETTINGS_DB", (settingsDir / "settings.db").c_str(), 1);
  // The returned reference is not needed, because the panel finds the manager by itself.
  Make();
  Start();
  PrivacyPolicy& panel = PrivacyPolicy::Build();
  panel.Show(true);
  // The accept button responds once the panel has had its first frame.
  world.Step(1.0 / 30);
  ASSERT_TRUE(panel.acceptButton);
  panel.acceptButton->Press();
  EXPECT_EQ(Names(), std::vector<std::string>{"accepted_terms"});
}

}  // namespace
}  // namespace Vellgard
