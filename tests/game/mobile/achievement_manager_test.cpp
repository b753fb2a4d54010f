/*
 * Checks that a kill total is reported as a score and four achievement percentages, and not at all
 * while the service is not signed in. The service sits in a static slot, which the test empties at
 * the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/mobile/achievement_manager.h"
#include "game/mobile/game_services_manager.h"
#include "platform/game_service_desktop.h"

namespace Vellgard {
namespace {

TEST(AchievementManager, PostsTotalsOnlyWhenSignedIn) {
  auto refused = std::make_shared<platform::DesktopGameService>();
  GameServicesManager::SetService(refused);
  AchievementManager::ReportKillAchievement(10);
  EXPECT_TRUE(refused->Scores().empty());
  EXPECT_TRUE(refused->Achievements().empty());

  auto signedIn = std::make_shared<platform::DesktopGameService>(platform::DesktopGameService::SignIn::Accept, "gp-1");
  signedIn->Authenticate({});
  GameServicesManager::SetService(signedIn);
  struct Case {
    int kills;
    double first, fourth;
  };
  // Progress is the kills as a percentage of a goal, capped at 100: for a goal of 10, 7 kills give
  // 70; for 10000 they give 0.07, and 9999 stop just short at 99.99.
  for (const Case& c : {Case{7, 70, 0.07}, Case{9, 90, 0.09}, Case{10, 100, 0.1}, Case{9999, 100, 99.99},
                        Case{10000, 100, 100}}) {
    SCOPED_TRACE(c.kills);
    // Reports append, so the four new entries start at the old size.
    const size_t before = signedIn->Achievements().size();
    AchievementManager::ReportKillAchievement(c.kills);
    EXPECT_EQ(signedIn->Scores().back().score, c.kills);
    ASSERT_EQ(signedIn->Achievements().size(), before + 4);
    EXPECT_NEAR(signedIn->Achievements()[before].progress, c.first, 1e-4);
    EXPECT_NEAR(signedIn->Achievements()[before + 3].progress, c.fourth, 1e-3);
  }
  GameServicesManager::SetService(nullptr);
}

}  // namespace
}  // namespace Vellgard
