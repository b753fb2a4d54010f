/*
 * Checks the question the pay dialog builds from two amounts, and that its buttons hide it and run
 * or skip the payment. The dialog comes from the ads world and is looked up in the scene.
 */
#include "game/ads/pay_confirmation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_world.h"
#include "engine/objects.h"

namespace Vellgard {
namespace {

TEST(PayConfirmation, ConstructString) {
  // Only amounts above zero are named: {-3, 2} mentions just the runes, and with neither the
  // sentence stays bare as "Pay ?".
  const struct {
    int coins;
    int runes;
    const char* text;
  } cases[] = {
      {5, 0, "Pay 5 coins?"},  {5, 2, "Pay 5 coins and 2 runes?"}, {0, 2, "Pay 2 runes?"}, {0, 0, "Pay ?"},
      {-3, 2, "Pay 2 runes?"}, {1200, -1, "Pay 1200 coins?"},
  };
  for (const auto& c : cases) EXPECT_EQ(PayConfirmation::ConstructString(c.coins, c.runes), c.text);
}

TEST(PayConfirmation, YesRunsTheActionEachTimeAndNoOnlyHides) {
  test::AdsWorld w;
  PayConfirmation* dialog = engine::FindObjectOfType<PayConfirmation>();
  ASSERT_NE(dialog, nullptr);
  w.Begin();
  EXPECT_FALSE(dialog->content->activeSelf()) << "hidden once it runs";

  int paid = 0;
  dialog->SetNShow(5, 2, [&] { ++paid; });
  EXPECT_TRUE(dialog->content->activeSelf());
  EXPECT_EQ(dialog->payText->text(), "Pay 5 coins and 2 runes?");
  dialog->yesButton->Press();
  EXPECT_FALSE(dialog->content->activeSelf());
  EXPECT_EQ(paid, 1);

  // Opens the dialog again without a new action, so a later yes runs the one from SetNShow.
  dialog->Show(true);
  dialog->noButton->Press();
  EXPECT_FALSE(dialog->content->activeSelf());
  EXPECT_EQ(paid, 1);
  dialog->Show(true);
  dialog->yesButton->Press();
  EXPECT_EQ(paid, 2) << "the action is kept";
}

}  // namespace
}  // namespace Vellgard
