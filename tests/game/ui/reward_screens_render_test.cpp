/*
 * Draws the shop, chest reveal, challenges, ranking and daily reward wheel, saves pictures of them
 * and looks for light pixels where a chosen label should be. Each test fills in the player's data
 * or answers the fake connection, opens a screen and calls Shot, which steps the world, saves the
 * frame and counts. Shot also fails the test when the label sticks out at the left or right edge.
 * Time comes from the fixture's own fixed moment, so expiry times and countdowns do not depend on
 * the day of the run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/backends/sdl/sdl_window.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/network/data_packets/offer_type.h"
#include "game/network/root_master_server/ranking_packet.h"
#include "game/system/utc_clock.h"
#include "game/ui/challenges/active_challenge_ui.h"
#include "game/ui/challenges/challenge_detail.h"
#include "game/ui/challenges/challenge_entry_ui.h"
#include "game/ui/chests/treasure_chest.h"
#include "game/ui/chests/treasure_chest_cards.h"
#include "game/ui/menu_reward_screens.h"
#include "game/ui/ranking/ranking_player_entry.h"
#include "game/ui/shop/treasure_chest_detail.h"
#include "game/ui/wheel/daily_rewards.h"
#include "menu_world.h"
#include "support/fake_root_connection.h"
#include "support/screenshot.h"
#include "ui/widget_builder.h"

namespace Vellgard {
namespace {

// The menu's reward screens drawn by the real SDL renderer (software, dummy video driver),
// at the reference size and at 540 x 960.
class RewardScreensRender : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  RewardScreensRender() : window(support::ScreenshotWindow(GetParam().first, GetParam().second)) {
    // The layout must use the same size as the window, or label rectangles would not match the
    // pixels read back.
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    world.account->gameObject().AddComponent<ChallengeRegistry>();
    world.account->gameObject().AddComponent<TreasureRegistry>();
    ChallengeRegistry::Unload();
    world.Step();
    // The daily reward button sits on the character screen, under the others.
    auto& hub = ui::build::Rect("Hub", *world.canvas, ui::Placement::Stretch());
    // The clock reads a member of this object. The destructor has to reset it, or later code would
    // call into a destroyed fixture.
    UtcClock::Set([this] { return now; });
    screens = MenuRewardScreens::Build(
        *world.canvas, [this] { return root; }, &hub);
    world.Step();
  }
  ~RewardScreensRender() override {
    UtcClock::Reset();
    ChallengeRegistry::Unload();
    ShopScreen::Reset();
  }

  std::string File(const std::string& name) const {
    // The size is part of the name, so the runs at different sizes do not overwrite each other:
    // "ranking_540x960.png".
    return name + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second) + ".png";
  }
  // Saves the frame; the number of light pixels inside the label's rectangle.
  int Shot(const std::string& name, const ui::Label& label) {
    world.Step();
    auto& renderer = window->renderer();
    EXPECT_TRUE(support::Screenshot(renderer, File(name)));
    const auto pixels = renderer.ReadPixels();
    const int width = renderer.OutputSize().w;
    // Converted from canvas units to screen pixels, the unit of the buffer.
    const ui::Rect r = label.GetComponent<ui::RectTransform>()->RootCanvas()->ToScreen(
        label.GetComponent<ui::RectTransform>()->WorldRect());
    int ink = 0;
    // The loops are clamped to the frame, as a label partly outside would otherwise index beyond
    // the buffer. A label wholly outside counts 0.
    for (int y = std::max(0, int(r.y)); y < std::min(renderer.OutputSize().h, int(r.yMax())); ++y) {
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.xMax())); ++x) {
        // Four bytes per pixel, row after row: in a frame 540 wide, x 10 and y 2 start at (2 * 540
        // + 10) * 4 = 4360.
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        // Blue is not looked at, so yellowish text counts as light just like white.
        ink += p[0] > 180 && p[1] > 150;
      }
    }
    // Inside the frame.
    EXPECT_GE(r.x, -1) << name;
    // One pixel of slack on either side; the top and bottom edges are not checked.
    EXPECT_LE(r.xMax(), width + 1) << name;
    return ink;
  }

  // Answers the latest request, encrypted with the connection's key. A request must have been sent
  // before: with none, size() - 1 would wrap around to a huge index.
  void AnswerEncrypted(const Tessel::Networking::SerializablePacket& packet) {
    root->Answer(root->sent.size() - 1, Tessel::Networking::ResponseStatus::Success,
                 root->Cipher().Encrypt(packet.ToBytes(), *root->key));
  }

  // Members are destroyed in reverse order, so the screens go first and the window outlives the
  // world drawn in it.
  std::unique_ptr<engine::sdl::SdlWindow> window;
  test::MenuWorld world;
  Tessel::Utils::DateTime now{2026, 12, 28, 12, 0, 0, Tessel::Utils::DateTimeKind::Utc};
  std::shared_ptr<vellgard_test::FakeRootConnection> root =
      std::make_shared<vellgard_test::FakeRootConnection>();
  MenuRewardScreens screens;
};

OfferDbEntry Offer(OFFER_TYPE type, std::int32_t coins, std::int32_t gems, ITEM_TYPE category,
                   std::int32_t id, Tessel::Utils::DateTime expiry) {
  OfferDbEntry offer;
  offer.OfferType = static_cast<std::int32_t>(type);
  offer.CoinCost = coins;
  offer.GemCost = gems;
  offer.Item.emplace();
  offer.Item->ItemCategory = static_cast<std::int32_t>(category);
  offer.Item->ItemID = id;
  offer.Item->ItemCount = 3;
  offer.Expiration = expiry;
  return offer;
}

TEST_P(RewardScreensRender, Shop) {
  // 3 h 25 min 7 s, or 12307 seconds, is left on the countdown.
  const auto expiry = now.AddSeconds(3 * 3600 + 25 * 60 + 7);
  // One offer for each way to pay: an ad, coins only, gems only, and both prices together.
  world.Player().Offers = {Offer(OFFER_TYPE::RewardedAd, 0, 0, ITEM_TYPE::HAIR, 16, expiry),
                           Offer(OFFER_TYPE::CommonCards, 300, 0, ITEM_TYPE::MAIN_WEAPON, 40, expiry),
                           Offer(OFFER_TYPE::RareCards, 0, 20, ITEM_TYPE::AMULET, 3, expiry),
                           Offer(OFFER_TYPE::LegendaryCards, 500, 40, ITEM_TYPE::AMULET, 3, expiry)};
  screens.shop->Show(true);
  world.Step();
  EXPECT_GT(Shot("shop_offers", *screens.shop->offerCountdownTxt), 50);
  screens.shop->ShowAndScrollToGems();
  // The scroll needs several frames, so time passes before the picture is taken.
  world.StepFor(1.2);
  EXPECT_GT(Shot("shop_gems", *screens.funds->coinText), 20);
  screens.shop->ShowAndScrollToGold();
  world.StepFor(1.2);
  // The count is dropped here, but the saved picture and the side edges are still checked.
  Shot("shop_gold", *screens.funds->gemText);
  TreasureChestDetail::Instance()->SetNShow(TreasureRegistry::Instance()->GetTreasure(2));
  EXPECT_GT(Shot("shop_chest_detail", *TreasureChestDetail::Instance()->titleTxt), 100);
}

TEST_P(RewardScreensRender, Reveal) {
  TreasureLootResultPacket loot;
  loot.TreasureID = 2;
  loot.Coins = 240;
  loot.Items.emplace();
  for (auto [category, id, count] : {std::tuple{ITEM_TYPE::MAIN_WEAPON, 40, 4}, {ITEM_TYPE::AMULET, 3, 1}}) {
    TreasureItemLootResult item;
    item.ItemCategory = static_cast<std::int32_t>(category);
    item.ItemID = id;
    item.ItemCount = count;
    loot.Items->Items.push_back(item);
  }
  screens.reveal->OpenTreasureChest(TreasureRegistry::Instance()->GetTreasure(2), loot, [] {});
  world.Step();
  EXPECT_GT(Shot("reveal_chest", *screens.reveal->tapText), 100);
  screens.reveal->GetComponentInChildren<TreasureChest>()->OnClickContinue();
  world.StepFor(1.6);
  Shot("reveal_cards", *screens.reveal->tapText);
  auto& cards = *screens.reveal->Cards();
  cards.cardEntries[0]->OnClick();
  world.StepFor(0.7);
  Shot("reveal_flipped", *screens.reveal->tapText);
  // Each round waits for the running reveal, discards the uncovered card and clicks the next one.
  // The list may run out on the way, so it is tested for being empty before its first entry is
  // used.
  for (int i = 0; i < 3; ++i) {
    while (!cards.cardEntries.empty() && cards.showingReward) world.Step();
    if (cards.unveilingCard) cards.TryDiscardCard();
    if (!cards.cardEntries.empty()) cards.cardEntries[0]->OnClick();
  }
  // Limited to 200 frames, so a reveal that never ends fails at the assertion below instead of
  // hanging the run.
  for (int i = 0; i < 200 && cards.showingReward; ++i) world.Step();
  cards.TryDiscardCard();
  world.StepFor(0.5);
  ASSERT_TRUE(cards.summaryShown);
  Shot("reveal_summary", *cards.summary->content->GetComponentInChildren<ui::Label>());
}

TEST_P(RewardScreensRender, Challenges) {
  // The fields are written through ActiveQuest, so the world's player must already have one.
  world.Player().ActiveQuest->QuestID = 3;
  world.Player().ActiveQuest->Progress = 4;
  world.Player().ActiveQuest->Expiration = now.AddHours(20);
  world.Player().CompletedQuests = {1};
  screens.challenges->Show(true);
  world.Step();
  EXPECT_GT(Shot("challenges", *screens.challenges->activeChallengeUI->timerText), 50);
  screens.challenges->Entries()[1]->OnClick();
  Shot("challenge_detail", *ChallengeDetail::Instance()->titleTxt);
}

TEST_P(RewardScreensRender, Ranking) {
  world.Player().Kills = 250;
  // This sends the request that AnswerEncrypted answers below, so it has to come first.
  screens.ranking->LoadNShowRanking();
  RankingPacket packet;
  packet.CurrentPlayerOrder = 12;
  packet.TopPlayers.emplace();
  const char* names[] = {"Ragnhild Ironside",
                         "Bjorn",
                         "<i>Astrid</i>",
                         "Leif",
                         "Sigurd the Tall",
                         "Gudrun",
                         "Ivar",
                         "Thyra",
                         "Ulf",
                         "Solveig"};
  for (int i = 0; i < 10; ++i) {
    PlayerDbSimplified p;
    p.Name = names[i];
    // Whole-number division gives 200000, 100000, 66666 and so on down to 20000, so the players
    // are already in order of kills.
    p.Kills = 200000 / (i + 1);
    // Hair runs through 1 to 5 and beard through 1 to 4, so the pairs differ: the sixth player
    // gets hair 1 with beard 2.
    p.Hair = 1 + i % 5;
    p.Beard = 1 + i % 4;
    packet.TopPlayers->Items.push_back(p);
  }
  AnswerEncrypted(packet);
  ASSERT_TRUE(screens.ranking->IsVisible());
  EXPECT_GT(Shot("ranking", *screens.ranking->currentPlayerKillProgress), 20);
}

TEST_P(RewardScreensRender, Wheel) {
  // One second in the past makes the reward due. The button is refreshed after this change and
  // before collecting.
  world.Player().NextTimeCollectedDailyReward = now.AddSeconds(-1);
  screens.dailyRewardButton->Refresh();
  screens.wheel->CollectReward();
  TreasureLootResultPacket prize;
  prize.TreasureID = 3;
  prize.Gems = 5;
  // An empty item list is still created, so the prize holds gems alone.
  prize.Items.emplace();
  AnswerEncrypted(prize);
  world.StepFor(0.8);
  EXPECT_GT(Shot("wheel", *screens.wheel->stopButton->GetComponentInChildren<ui::Label>()), 50);
}

// Both sizes have the shape 9:16; the smaller is the reference size times 0.75.
INSTANTIATE_TEST_SUITE_P(Sizes, RewardScreensRender,
                         testing::Values(std::pair{720, 1280}, std::pair{540, 960}));

}  // namespace
}  // namespace Vellgard
