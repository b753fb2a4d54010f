/*
 * Checks small displays of a match: the status effect slot, the countdown text and the label over
 * a player. The slot turns the remaining part of an effect into one of four fill sprites, and the
 * tests identify the sprite by its index. The countdown and the label are set by direct calls and
 * read back as text and colour. No frames need to pass, since these displays change within the
 * call.
 */
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "game/ui/match/level_manager.h"
#include "game/ui/match/player_ui.h"
#include "game/ui/match/status_effect_ui.h"
#include "match_ui_fixture.h"

namespace Vellgard {
namespace {

class StatusSlotTest : public ::testing::Test, public test::MatchUiFixture {
 protected:
  StatusSlotTest() {
    auto& go = engine::GameObject::Create("slot");
    slot = &go.AddComponent<StatusEffectUI>();
    slot->backgroundImage = engine::Ref<engine::SpriteRenderer>(
        &engine::GameObject::Create("icon", &go.transform()).AddComponent<engine::SpriteRenderer>());
    slot->fillImage = engine::Ref<engine::SpriteRenderer>(
        &engine::GameObject::Create("fill", &go.transform()).AddComponent<engine::SpriteRenderer>());
    for (int i = 0; i < 4; ++i)
      slot->fillSprites[i] = engine::Sprite::Load("status_fill_" + std::to_string(i + 1));
  }
  // Returns the index of the sprite now in the fill image, or -1 when it is none of the four.
  int Shape() const {
    const auto& sprite = slot->fillImage->sprite();
    for (int i = 0; i < 4; ++i) {
      if (sprite == slot->fillSprites[i]) return i;
    }
    return -1;
  }
  StatusEffectUI* slot = nullptr;
};

TEST_F(StatusSlotTest, FillShapesEmptyInQuarters) {
  // A boundary belongs to the emptier shape: 0.76 is still shape 0 and 0.75 is already 1. At zero
  // and below there is no shape, and the image is switched off.
  const std::pair<float, int> cases[] = {{1.0f, 0},  {0.76f, 0}, {0.75f, 1}, {0.51f, 1}, {0.5f, 2},
                                         {0.26f, 2}, {0.25f, 3}, {0.01f, 3}, {0.0f, -1}, {-0.2f, -1}};
  for (const auto& [fraction, shape] : cases) {
    slot->SetFillAmount(fraction);
    EXPECT_EQ(Shape(), shape) << fraction;
    EXPECT_EQ(slot->fillImage->enabled(), shape >= 0) << fraction;
  }
}

TEST_F(StatusSlotTest, SlotsFollowTheEffectsFrames) {
  slot->Set(7, "Fire", 100, 200, engine::Sprite::Load("effect_fire"), {1, 0.5f, 0, 1}, {0, 0, 0, 1},
            STATUS_EFFECT_ID::Unset);
  EXPECT_TRUE(slot->IsEnabled());
  EXPECT_EQ(slot->StatusEffectInstanceID(), 7);
  // The effect's colour is taken over except for its alpha, which the slot replaces with its own.
  EXPECT_FLOAT_EQ(slot->fillImage->color().a, StatusEffectUI::FILL_ALPHA);
  EXPECT_EQ(slot->fillImage->color().g, 0.5f);
  // The effect runs from 100 to 200, so at 150 half is left, (200 - 150) / 100 = 0.5, which is
  // shape 2. At 199 the 0.01 left still shows the last shape.
  slot->UpdateFill(150);
  EXPECT_EQ(Shape(), 2);
  slot->UpdateFill(199);
  EXPECT_EQ(Shape(), 3);
  slot->Set(8, "Drunk", 100, -1, nullptr, {1, 1, 1, 1}, {0, 0, 0, 1}, STATUS_EFFECT_ID::Unset);
  // With -1 as the end, no frame number however large may use the effect up.
  slot->UpdateFill(100000);
  EXPECT_EQ(Shape(), 0);  // no end: full
  slot->Disable();
  EXPECT_FALSE(slot->IsEnabled());
  EXPECT_FALSE(slot->gameObject().activeSelf());
}

TEST_F(StatusSlotTest, CountdownTextAndColour) {
  LevelManager& level = *panels.levelManager;
  // The pairs 64/63 and 60/59 mark both ends of a red stretch at the full minute, and 4/3 marks
  // where the last one starts.
  const std::tuple<int, const char*, bool> cases[] = {
      {125, "02:05", false}, {600, "010:00", true}, {64, "01:04", false}, {63, "01:03", true},
      {60, "01:00", true},   {59, "00:59", false},  {4, "00:04", false},  {3, "00:03", true},
      {0, "00:00", true},    {255, "04:15", false},
  };
  for (const auto& [seconds, text, red] : cases) {
    level.UpdateTime(seconds);
    EXPECT_EQ(level.statusText->text(), text);
    // Red is recognised by a green part of exactly zero.
    EXPECT_EQ(level.statusText->color.g == 0, red) << seconds;
  }
  level.ClearStatusText();
  EXPECT_EQ(level.statusText->text(), "");
}

TEST(PlayerLabel, ColoursForMeFriendsAndFoesAndLiteralNames) {
  test::MatchUiFixture world;
  auto& go = engine::GameObject::Create("label");
  auto& label = go.AddComponent<PlayerUI>();
  label.playerNameText = engine::Ref<ui::WorldLabel>(&go.AddComponent<ui::WorldLabel>());
  label.hitboxImage = engine::Ref<engine::SpriteRenderer>(&go.AddComponent<engine::SpriteRenderer>());
  label.SetPlayerName("<size=90>Big</size>");
  EXPECT_EQ(label.playerNameText->VisibleText(), "<size=90>Big</size>");
  label.SetHitboxGlow(false);
  EXPECT_EQ(label.hitboxImage->color().r, 1.0f);
  EXPECT_EQ(label.hitboxImage->color().g, 0.0f);
  label.SetHitboxGlow(true);
  EXPECT_EQ(label.hitboxImage->color().g, 1.0f);
  // A dark grey start makes sure that the full red part checked below comes from SetAsMyPlayer.
  label.playerNameText->color = {0.2f, 0.2f, 0.2f, 1};
  label.SetAsMyPlayer();  // no XP bar on this label: nothing breaks
  EXPECT_EQ(label.playerNameText->color.r, 1.0f);
}

}  // namespace
}  // namespace Vellgard
