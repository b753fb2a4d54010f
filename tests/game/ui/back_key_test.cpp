/*
 * Runs scripted shows, hides and back-key presses against the exit manager, then compares visible
 * panels, stack size and hide order. Showing a closable panel pushes an entry on the back-key
 * stack, and a back press acts on the newest entry. With an empty stack the press opens the exit
 * dialog, which is stacked in turn, unless the death screen is up. The later tests send Escape
 * through the input queue and tap the dialog's buttons, reading the resulting calls from the
 * fixture's log.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input.h"
#include "engine/objects.h"
#include "shared_panels_fixture.h"
#include "ui/widget_builder.h"

namespace Vellgard {
namespace {

// Points at the running sequence's list of hides; while it is null, hides are not noted.
std::vector<std::string>* gHides = nullptr;

// A closable panel that notes each hide.
template <char Name>
class NamedPanel : public PanelSingleton<NamedPanel<Name>> {
 public:
  void Show(bool b) override {
    // Noted before the base call and whether or not the panel is visible, so hiding A twice gives
    // AA.
    if (!b && gHides != nullptr) gHides->push_back(std::string(1, Name));
    PanelSingleton<NamedPanel<Name>>::Show(b);
  }

 protected:
  void Initialize() override {
    if (Name == 'N') this->SetIsClosable(false);  // stays up whatever the back key does
  }
};

template <char Name>
NamedPanel<Name>& MakePanel(engine::GameObject& canvas) {
  auto& root = ui::build::Rect(std::string("Panel ") + Name, canvas, ui::Placement::Stretch());
  auto& panel = root.AddComponent<NamedPanel<Name>>();
  ui::build::Rect("Content", root, ui::Placement::Stretch()).SetActive(false);
  panel.ResetToDefaults();
  return panel;
}

struct Case {
  const char* name;
  const char* steps;     // A+ shows A, A- hides it, back, all (CloseAll), lose-B (B's scene is gone), death, match
  const char* visible;   // visible panels afterwards, in the order A B C N Exit
  std::size_t stacked;   // entries left on the back-key stack
  const char* hides = nullptr;  // hide calls in order, when it matters
};

class BackKeySequence : public testing::TestWithParam<Case> {};

TEST_P(BackKeySequence, ClosesTheLatestPanelOrOpensTheExitDialog) {
  const Case& c = GetParam();
  test::SharedPanelsFixture world;
  std::vector<std::string> hides;
  gHides = &hides;
  auto& canvas = world.panels.canvas->gameObject();
  auto& a = MakePanel<'A'>(canvas);
  auto& b = MakePanel<'B'>(canvas);
  auto& cPanel = MakePanel<'C'>(canvas);
  auto& n = MakePanel<'N'>(canvas);
  // b dangles once lose-B has destroyed its object; a null here keeps its visibility from being
  // read.
  PanelSingleton<NamedPanel<'B'>>* bAlive = &b;

  std::istringstream steps(c.steps);
  for (std::string step; steps >> step;) {
    if (step == "back") {
      ExitManager::OnBackKey();
    } else if (step == "all") {
      ExitManager::CloseAll();
    } else if (step == "death") {
      world.log->deathScreenUp = true;
    } else if (step == "match") {
      world.log->inMenu = false;
    } else if (step == "lose-B") {
      engine::DestroyImmediate(&b.gameObject());
      bAlive = nullptr;
    } else {
      // A panel step is two characters: in A+ the letter picks the panel and the plus makes show
      // true; in A- show is false.
      const bool show = step[1] == '+';
      switch (step[0]) {
        case 'A': a.Show(show); break;
        case 'B': b.Show(show); break;
        case 'C': cPanel.Show(show); break;
        case 'N': n.Show(show); break;
      }
    }
  }
  std::string visible;
  auto note = [&](bool shown, const char* name) {
    if (!shown) return;
    if (!visible.empty()) visible += " ";
    visible += name;
  };
  note(a.IsVisible(), "A");
  note(bAlive != nullptr && b.IsVisible(), "B");
  note(cPanel.IsVisible(), "C");
  note(n.IsVisible(), "N");
  note(world.panels.exitDialog->IsVisible(), "Exit");
  EXPECT_EQ(visible, c.visible);
  EXPECT_EQ(ExitManager::ToBeClosed().size(), c.stacked);
  if (c.hides != nullptr) {
    std::string order;
    for (const auto& h : hides) order += h;
    EXPECT_EQ(order, c.hides);
  }
  // hides is destroyed before world, so a panel hidden during teardown must not find the pointer
  // still set.
  gHides = nullptr;
}

// A panel shown twice has two entries, and a back press uses up one. For A+ B+ A+ the stack is A B
// A: hiding A at index 2 takes out its oldest entry and leaves B A, index 1 is then A again, and
// index 0 is B, which gives AAB. An entry whose panel was destroyed costs one press that only
// removes it; the press after that reaches A. N is not stacked at all, so back opens the exit
// dialog while N stays up.
INSTANTIATE_TEST_SUITE_P(
    Table, BackKeySequence,
    testing::Values(Case{"EmptyStackOpensExitDialog", "back", "Exit", 1},
                    Case{"SecondPressClosesIt", "back back", "", 0},
                    Case{"ThirdPressOpensItAgain", "back back back", "Exit", 1},
                    Case{"DeathScreenBlocksExitDialog", "death back", "", 0},
                    Case{"LatestPanelClosesFirst", "A+ B+ back", "A", 1, "B"},
                    Case{"TwiceShownLeavesOneEntry", "A+ A+ back", "", 1, "A"},
                    Case{"RepeatedEntryRunsAgainAndGoes", "A+ A+ back back", "", 0, "AA"},
                    Case{"HideOfNeverShownRemovesNothing", "A+ B-", "A", 1},
                    Case{"NonClosableNeverStacked", "N+ back", "N Exit", 1},
                    Case{"NonClosableHideLeavesStack", "A+ N+ N-", "A", 1},
                    Case{"LostPanelEntryOnlyRemoved", "A+ B+ lose-B back", "A", 1},
                    Case{"NextPressReachesNextEntry", "A+ B+ lose-B back back", "", 0, "A"},
                    Case{"CloseAllHidesNewestFirst", "A+ B+ C+ all", "", 0, "CBA"},
                    Case{"CloseAllTakesWhatStandsAtEachIndex", "A+ B+ A+ all", "", 0, "AAB"},
                    Case{"ExitDialogInMatchToo", "match back", "Exit", 1}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(BackKey, EscapeActsOnReleaseOnly) {
  test::SharedPanelsFixture world;
  world.Step();
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  world.Step();
  EXPECT_FALSE(world.panels.exitDialog->IsVisible());
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  world.Step();
  EXPECT_TRUE(world.panels.exitDialog->IsVisible());
  world.Step();
  EXPECT_TRUE(world.panels.exitDialog->IsVisible());  // one release, one action
}

class ExitDialog : public testing::Test {
 protected:
  void Open(bool inMenu) {
    world.log->inMenu = inMenu;
    ExitManager::OnBackKey();
    // Drops anything logged while opening, so that the tests compare only calls made after it.
    world.log->calls.clear();
  }
  test::SharedPanelsFixture world;
};

TEST_F(ExitDialog, InTheMenuExitQuitsAtOnce) {
  Open(true);
  EXPECT_FALSE(world.panels.exitDialog->progressGO->activeSelf());
  world.Step();  // the buttons are wired when the dialog first runs
  test::SharedPanelsFixture::TapOn(world.panels.exitDialog->exitButton->gameObject());
  EXPECT_TRUE(engine::Application::isQuitRequested());
  // In the menu there is no match to end: giving up is the one call logged, and the dialog stays
  // up.
  EXPECT_EQ(world.log->calls, (std::vector<std::string>{"give up"}));
  EXPECT_TRUE(world.panels.exitDialog->IsVisible());
}

TEST_F(ExitDialog, InAMatchExitDesertsAndCancelNotesTheChangedMind) {
  Open(false);
  EXPECT_TRUE(world.panels.exitDialog->progressGO->activeSelf());
  world.Step();
  test::SharedPanelsFixture::TapOn(world.panels.exitDialog->exitButton->gameObject());
  EXPECT_FALSE(engine::Application::isQuitRequested());
  EXPECT_FALSE(world.panels.exitDialog->IsVisible());
  // The match is given up, then ended as abandoned, then followed by an interstitial; the
  // comparison fixes this order.
  EXPECT_EQ(world.log->calls, (std::vector<std::string>{"give up", "ended abandoned", "interstitial now"}));
  EXPECT_TRUE(ExitManager::ToBeClosed().empty());

  Open(false);
  // No step is needed before this tap, because the buttons were wired when the dialog first ran.
  test::SharedPanelsFixture::TapOn(world.panels.exitDialog->cancelButton->gameObject());
  EXPECT_FALSE(world.panels.exitDialog->IsVisible());
  EXPECT_EQ(world.log->calls, (std::vector<std::string>{"click", "changed mind"}));
  Open(true);
  test::SharedPanelsFixture::TapOn(world.panels.exitDialog->cancelButton->gameObject());
  // In the menu there is no match to return to, so cancelling logs the click alone.
  EXPECT_EQ(world.log->calls, (std::vector<std::string>{"click"}));
}

}  // namespace
}  // namespace Vellgard
