/*
 * Checks the two kinds of short text in a match: the kill log and the texts floating above a
 * player. Log lines go in through AddLog, fill a fixed set of rows and drop out by number or by
 * age. Floating texts rise and fade, then go back to a pool from which the next AddText takes
 * them. The tests space the additions in time so that entries of different ages can be told apart.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "game/ui/match/game_log_ui.h"
#include "game/ui/match/in_game_text_manager.h"
#include "match_ui_fixture.h"

namespace Vellgard {
namespace {

class KillLogTest : public ::testing::Test, public test::MatchUiFixture {
 protected:
  GameLogUI& log = *panels.gameLog;
  // Reads all the rows from the top, unused ones included, which give an empty string.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log.allLogs) lines.push_back(entry->Text());
    return lines;
  }
};

TEST_F(KillLogTest, ASixthLinePushesTheOldestOutAndLinesExpireTogether) {
  Spawn();
  EXPECT_TRUE(log.IsVisible());
  for (int i = 1; i <= 5; ++i) log.AddLog("A" + std::to_string(i), "B", GameLogType::Death);
  StepFor(1.0);
  log.AddLog("A6", "B", GameLogType::Death);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A2 killed B", "A3 killed B", "A4 killed B", "A5 killed B",
                                               "A6 killed B"}));
  const int writes = log.RefreshCount();
  // A2 to A5 are now 4.05 s old and A6 is 3.05 s old. Four lines expire together, yet the rows may
  // be rewritten just once.
  StepFor(3.05);  // A2 to A5 reach their 4 s in the same frame
  EXPECT_EQ(log.RefreshCount(), writes + 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A6 killed B", "", "", "", ""}));
}

TEST_F(KillLogTest, ArrivalsNeverShowAndNamesStayLiteral) {
  Spawn();
  log.AddLog("Newcomer", "", GameLogType::Arrival);
  EXPECT_TRUE(log.ActiveLogs().empty());
  log.AddLog("<color=red>Eve</color>", "Bo", GameLogType::Death);
  EXPECT_EQ(log.allLogs[0]->text->VisibleText(), "<color=red>Eve</color> killed Bo");
}

TEST_F(KillLogTest, RecordingModeKeepsTheLogHidden) {
  // Set before Spawn, since spawning is what normally brings the log up.
  PlayerAccount::RecordingMode = true;
  Spawn();
  EXPECT_FALSE(log.IsVisible());
  log.Show(false);
  EXPECT_FALSE(log.IsVisible());
  EXPECT_FALSE(panels.leaderBoard->IsVisible());
  // Shown is what was asked for and visible is what can be seen. Recording mode changes the second
  // and leaves the first.
  EXPECT_TRUE(panels.leaderBoard->IsShown());
}

// A player's pool of floating texts, with a template as the player prefab carries it.
class FloatingTextTest : public ::testing::Test, public test::MatchUiFixture {
 protected:
  FloatingTextTest() {
    auto& owner = engine::GameObject::Create("player");
    manager = &owner.AddComponent<InGameTextManager>();
    auto& entry = engine::GameObject::Create("entry", &owner.transform());
    auto& label = entry.AddComponent<ui::WorldLabel>();
    auto& text = entry.AddComponent<InGameTextEntryNew>();
    text.text = engine::Ref<ui::WorldLabel>(&label);
    // The template is switched off so that it does not act as a text itself.
    entry.SetActive(false);
    manager->entryTemplate = engine::Ref<InGameTextEntryNew>(&text);
  }
  InGameTextManager* manager = nullptr;
};

TEST_F(FloatingTextTest, TextsRiseFadeAndReturnToThePool) {
  manager->AddText("xp++", {1, 1, 1, 1});
  StepFor(1.0);
  manager->AddText("blocked", {0.5f, 0.5f, 0.5f, 1});
  ASSERT_EQ(manager->Entries().size(), 2u);
  InGameTextEntryNew* first = manager->Entries()[0].Get();
  InGameTextEntryNew* second = manager->Entries()[1].Get();
  StepFor(1.0);
  EXPECT_NEAR(first->text->color.a, 0.0f, 1e-3f);
  // Two seconds of rising give 6 units, so a text climbs about 3 a second. It is fully faded by
  // now but keeps its entry until 3 s have passed.
  EXPECT_NEAR(first->transform().localPosition().y, 6.0f, 0.15f);
  const float secondY = second->transform().localPosition().y;
  StepFor(1.0);
  Step();  // the first expires; the second still advances in that frame
  EXPECT_EQ(manager->Pool().size(), 1u);
  EXPECT_EQ(first->text->text(), "");
  EXPECT_NEAR(second->transform().localPosition().y, secondY + 3.1f, 0.05f);
  manager->AddText("level up", {1, 1, 0, 1});
  EXPECT_EQ(manager->Entries().back().Get(), first);  // reused, not made anew
  EXPECT_TRUE(manager->Pool().empty());
  // A reused entry must start from the bottom again and not from the height where it expired.
  EXPECT_EQ(first->transform().localPosition().y, 0.0f);
}

}  // namespace
}  // namespace Vellgard
