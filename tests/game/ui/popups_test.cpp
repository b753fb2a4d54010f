/*
 * Drives the shared message, confirmation and delete popups by taps, typed text and the back key.
 * The checks read the panels' texts and visibility, the list of panels to be closed, and the
 * fixture's log of calls to outside services. Stored actions only raise a local counter, which
 * shows how often a button ran them.
 */
#include <gtest/gtest.h>

#include "shared_panels_fixture.h"
#include "ui/event_system.h"

namespace Vellgard {
namespace {

class Popups : public testing::Test {
 public:
  Popups() { world.Step(); }  // the buttons are wired when the panels first run
  // Public because the lambdas below reach it through a Popups reference; a test class derived
  // from Popups could not use a protected member that way.
  ConfirmationPopUp& confirmation() { return *world.panels.confirmation; }

 protected:
  test::SharedPanelsFixture world;
};

TEST_F(Popups, MessagePopupShowsTextAndClosesByItsCrossOrTheBackKey) {
  auto& popup = *world.panels.popUp;
  popup.SetNShow("Unable to save the rating");
  EXPECT_TRUE(popup.IsVisible());
  EXPECT_EQ(popup.text->text(), "Unable to save the rating");
  test::SharedPanelsFixture::TapOn(popup.closeButton->gameObject());
  EXPECT_FALSE(popup.IsVisible());
  // The whole log is compared, so showing the popup must leave no entry of its own.
  EXPECT_EQ(world.log->calls, (std::vector<std::string>{"click"}));
  popup.SetNShow("Again");
  ExitManager::OnBackKey();
  EXPECT_FALSE(popup.IsVisible());
  EXPECT_TRUE(ExitManager::ToBeClosed().empty());
}

TEST_F(Popups, BuyQuestionRunsItsActionOnlyOnConfirm) {
  int bought = 0;
  // A plain function pointer takes only lambdas without captures, so each way gets the test as its
  // argument.
  struct Way {
    const char* name;
    void (*close)(Popups&);
    int boughtAfter;
  };
  const Way ways[] = {
      {"cancel", [](Popups& p) { test::SharedPanelsFixture::TapOn(p.confirmation().cancelButton->gameObject()); }, 0},
      {"back key", [](Popups&) { ExitManager::OnBackKey(); }, 0},
      {"cross", [](Popups& p) { test::SharedPanelsFixture::TapOn(p.confirmation().closeButton->gameObject()); }, 0},
      {"confirm", [](Popups& p) { test::SharedPanelsFixture::TapOn(p.confirmation().confirmButton->gameObject()); }, 1},
  };
  // "confirm" has to stay the last way: it leaves the count at 1 and its action stored, and the
  // second confirm after the loop brings the count to 2.
  for (const auto& way : ways) {
    bought = 0;
    confirmation().ShowBuyForGold(1200, "Axe of Tyr", [&bought] { ++bought; });
    EXPECT_EQ(confirmation().messageText->text(), "Buy Axe of Tyr for 1200 gold?");
    way.close(*this);
    EXPECT_FALSE(confirmation().IsVisible()) << way.name;
    EXPECT_EQ(bought, way.boughtAfter) << way.name;
    EXPECT_TRUE(ExitManager::ToBeClosed().empty()) << way.name;
  }
  // The action stays stored: a second confirm of the shown panel runs it again.
  confirmation().Show(true);
  test::SharedPanelsFixture::TapOn(confirmation().confirmButton->gameObject());
  EXPECT_EQ(bought, 2);
}

TEST_F(Popups, ShortcutsAskAndOpenTheShopSection) {
  struct Case {
    void (ConfirmationPopUp::*ask)();
    const char* message;
    const char* opens;
  };
  const Case cases[] = {
      {&ConfirmationPopUp::ShowInsufficientGems, "Not enough gems.\n\nDo you want to get some?", "shop gems"},
      {&ConfirmationPopUp::ShowInsufficientGold, "Not enough gold.\n\nDo you want to get some?", "shop gold"},
      {&ConfirmationPopUp::ShowInsufficientCards, "Not enough item cards.\n\nDo you want to get some?", "shop treasures"},
  };
  for (const auto& c : cases) {
    // Cleared for each row, since the comparison covers the whole log: confirming logs the shop
    // call and no click.
    world.log->calls.clear();
    (confirmation().*c.ask)();
    EXPECT_EQ(confirmation().messageText->text(), c.message);
    test::SharedPanelsFixture::TapOn(confirmation().confirmButton->gameObject());
    EXPECT_EQ(world.log->calls, (std::vector<std::string>{c.opens}));
  }
  // A negative price goes into the question as it is.
  confirmation().ShowBuyForGems(-5, "a chest", [] {});
  EXPECT_EQ(confirmation().messageText->text(), "Buy a chest for -5 gems?");
}

TEST_F(Popups, DeleteNeedsTheWordTypedInAnyCase) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  // Only letter case is forgiven; a trailing space, a longer word or no text is refused.
  const Case cases[] = {{"delete", true}, {"Delete", true}, {"DELETE", true},
                        {"delete ", false}, {"", false}, {"deleted", false}};
  auto& panel = *world.panels.deleteConfirmation;
  auto& message = *world.panels.popUp;
  for (const auto& c : cases) {
    int deleted = 0;
    // A refusal in the round before leaves the message up, which would be taken for this round's.
    message.Hide();
    panel.SetNShow("Delete your account?", [&deleted] { ++deleted; });
    // TypeText names no target, so the field is tapped first to receive the text.
    test::SharedPanelsFixture::TapOn(panel.inputField->gameObject());
    ui::EventSystem::TypeText(c.typed);
    test::SharedPanelsFixture::TapOn(panel.confirmButton->gameObject());
    EXPECT_EQ(deleted, c.accepted ? 1 : 0) << c.typed;
    EXPECT_EQ(panel.IsVisible(), !c.accepted) << c.typed;
    EXPECT_EQ(message.IsVisible(), !c.accepted) << c.typed;
    if (!c.accepted) {
      EXPECT_EQ(message.text->text(), "You need to type delete to delete your account.");
    }
    // Emptied so that the next round's typing starts from nothing.
    panel.inputField->SetText("");
    panel.Hide();
  }
}

}  // namespace
}  // namespace Vellgard
