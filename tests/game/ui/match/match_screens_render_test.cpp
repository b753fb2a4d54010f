/*
 * Draws the match interface and the death screen in a window of each listed size, takes a
 * screenshot, and counts bright pixels inside one label to show that its text was really painted.
 * The window is opened before the world is built, and the test size is applied last, because the
 * world's own constructor sets the screen to 540 x 960. Each test fills the panels and steps the
 * clock before it measures, so layout and animations have run by the time the pixels are read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/network/game_server/death_summary_packet.h"
#include "match_ui_fixture.h"
#include "support/screenshot.h"

namespace Vellgard {
namespace {

// The match interface drawn with the real SDL renderer (software, dummy video driver), at
// the portrait reference size and in a landscape desktop window.
class MatchScreensRender : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  MatchScreensRender()
      : window(support::ScreenshotWindow(GetParam().first, GetParam().second)),
        world(std::make_unique<test::MatchUiFixture>()) {
    // Has to come after the world is built: its constructor leaves the screen at 540 x 960, which
    // would be wrong for the 1280 x 720 run.
    engine::Screen::SetSize(GetParam().first, GetParam().second);
  }

  // The size is part of the file name so that the runs do not overwrite each other's picture, as
  // in death_screen_1280x720.png.
  std::string Name(const std::string& what) const {
    return what + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second) + ".png";
  }
  // Counts the pixels in the label's screen rectangle whose first three bytes are all above 200,
  // which means light text. The rectangle must also lie wholly inside the output.
  int Ink(const ui::Label& label, const std::string& file) {
    auto& renderer = window->renderer();
    EXPECT_TRUE(support::Screenshot(renderer, file));
    const auto pixels = renderer.ReadPixels();
    const int width = renderer.OutputSize().w;
    const int height = renderer.OutputSize().h;
    const ui::Rect r = world->panels.canvas->ToScreen(label.GetComponent<ui::RectTransform>()->WorldRect());
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.xMax(), width);
    EXPECT_LE(r.yMax(), height);
    int ink = 0;
    // The expectations above do not stop the function when they fail, so the loops clamp the
    // rectangle themselves and cannot index outside the pixel buffer.
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.yMax())); ++y) {
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.xMax())); ++x) {
        // Four bytes a pixel and no padding between rows: at width 540 the pixel x = 10, y = 2
        // starts at (2 * 540 + 10) * 4 = 4360.
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        ink += p[0] > 200 && p[1] > 200 && p[2] > 200;
      }
    }
    return ink;
  }
  // Every rectangle of the panel's visible widgets lies on the screen.
  void ExpectOnScreen(const engine::GameObject& root) {
    const auto size = ui::Canvas::ScreenSize({540, 960});
    for (const ui::Graphic* graphic : root.GetComponentsInChildren<ui::Graphic>()) {
      const ui::Graphic& g = *graphic;
      const ui::Rect r = world->panels.canvas->ToScreen(g.GetComponent<ui::RectTransform>()->WorldRect());
      // One pixel of slack on each side, so an edge at -0.5 still passes; the object's name tells
      // which widget failed.
      EXPECT_GE(r.x, -1) << g.gameObject().name();
      EXPECT_GE(r.y, -1) << g.gameObject().name();
      EXPECT_LE(r.xMax(), size.x + 1) << g.gameObject().name();
      EXPECT_LE(r.yMax(), size.y + 1) << g.gameObject().name();
    }
  }

  // Declared before the world, so it is created first and destroyed last, after the panels that
  // are drawn in it.
  std::unique_ptr<engine::sdl::SdlWindow> window;
  std::unique_ptr<test::MatchUiFixture> world;
};

TEST_P(MatchScreensRender, MatchInterface) {
  auto& w = *world;
  w.services->top = {{{"Ivar the Boneless", 9}, {"Ragnar", 7}, {"Bjorn", 5}, {"Lagertha", 3}, {"Ubbe", 1}}};
  w.player->kills = 7;
  w.document->Inventory->MainWeapon = 5;
  auto challenge = ChallengeRegistry::Instance()->ChallengeDictionary().begin()->second;
  w.document->ActiveQuest->QuestID = challenge->challengeID;
  w.document->ActiveQuest->Expiration = Tessel::Utils::DateTime::UtcNow().AddSeconds(3600);
  // The quest tracker reads the document when control is gained, so the quest has to be filled in
  // before this.
  w.Spawn();
  w.panels.leaderBoard->RefreshLeaderBoardTitle(12);
  w.panels.gameLog->AddLog("Ivar the Boneless", "Ubbe", GameLogType::Death);
  w.panels.gameLog->AddLog("Ragnar", "Floki", GameLogType::Death);
  w.panels.levelManager->UpdateTime(125);
  w.panels.clientXP->SetXP(0.6f);
  w.panels.clientXP->SetLevel(4);
  w.Step();
  EXPECT_GT(Ink(*w.panels.gameLog->allLogs[0]->text, Name("match_interface")), 100);
  ExpectOnScreen(w.panels.canvas->gameObject());
}

TEST_P(MatchScreensRender, DeathScreen) {
  auto& w = *world;
  w.document->Kills = 6;
  w.panels.dyingManager->ShowDeath({10, 37, 40});
  DeathSummaryPacket summary;
  summary.DeathTime = 754;
  summary.KillingBlueprint = 4;
  summary.AttackerName = "Ivar the Boneless";
  summary.AttackerTotalKills = 31;
  summary.Advice = "Stay away from two-handed axes.";
  TreasureLootResultPacket chest;
  chest.TreasureID = 1;
  summary.TreasureRewards.Items.push_back(chest);
  w.panels.dyingManager->SetDeathSummary(summary);
  // Covers both animation lengths added together, with 0.2 s to spare, so the text is measured in
  // its final state.
  w.StepFor(w.panels.dyingManager->animationLength + KillRewardUI::ANIMATION_DURATION + 0.2);
  EXPECT_GT(Ink(*w.panels.dyingManager->causeOfDeathText, Name("death_screen")), 200);
  ExpectOnScreen(w.panels.dyingManager->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchScreensRender,
                         ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}), [](const auto& info) {
                           // gtest takes only letters, digits and underscores in a parameter name,
                           // hence "540x960" with a plain x.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace Vellgard
