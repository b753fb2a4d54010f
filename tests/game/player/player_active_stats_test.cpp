/*
 * Checks how a player's stats follow replicated state and how they are shown: experience arc,
 * level, bars, floating texts, deaths and kill announcements. The fixture builds the display, and
 * a test calls Activate to connect the stats to the controller and the state. The Set helpers then
 * write a value and raise its change, which runs the stat callbacks. Texts and deaths are recorded
 * instead of shown or carried out, and stamina is also driven directly, since the local player
 * regenerates it by itself.
 */
#include "game/player/player_active_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "game/network/player_account.h"
#include "game/services/i_in_game_text_manager.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"
#include "support/player_state_changes.h"

namespace Vellgard {
namespace {

class RecordedTexts final : public engine::Behaviour, public IInGameTextManager {
 public:
  struct Text {
    std::string text;
    engine::Color color;
  };
  std::vector<Text> texts;
  void AddText(const std::string& text, engine::Color color) override { texts.push_back({text, color}); }
  // Drops the colours, so tests can compare the wording and its order in one step.
  std::vector<std::string> Strings() const {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t.text);
    return out;
  }
};

class CountingDeaths final : public PlayerController {
 public:
  int deaths = 0;
  // Records the death and does nothing else, so the player stays usable for the checks that
  // follow.
  void Die(PlayerController*, std::int32_t blueprint) override {
    ++deaths;
    lastBlueprint = blueprint;
  }
  std::int32_t lastBlueprint = 0;
};

// A player with its stats over a state the test writes, and the display above it.
class StatsTest : public ::testing::Test {
 protected:
  // Builds the bars and labels by hand and connects them before stats.ui is set, so the display is
  // complete by the time a test calls Activate.
  StatsTest() {
    auto& bars = engine::GameObject::Create("Bars", &player.root.transform());
    ui.hpFillRenderer =
        &engine::GameObject::Create("HP", &bars.transform()).AddComponent<engine::SpriteRenderer>();
    ui.staminaFillRenderer =
        &engine::GameObject::Create("Stamina", &bars.transform()).AddComponent<engine::SpriteRenderer>();
    ui.xpFillRenderer =
        &engine::GameObject::Create("XP", &bars.transform()).AddComponent<engine::SpriteRenderer>();
    ui.levelTextNew = &engine::GameObject::Create("Level", &bars.transform()).AddComponent<ui::Label>();
    ui.hpTextNew = &engine::GameObject::Create("HPText", &bars.transform()).AddComponent<ui::Label>();
    ui.igTextManager = &texts;
    ui.redColor = {0.8F, 0.1F, 0.1F, 1};
    stats.ui = &ui;
  }

  void Activate(bool local = true) {
    // The type is changed before the stats are activated, so they see a remote player from the
    // start. Calling with true leaves the type alone and does not turn a proxy back into a local
    // player.
    if (!local) player.controller.SetControllerType(ControllerType::Proxy);
    stats.Activate(player.controller, changes.state);
    // Drops what activation itself may have shown, so tests count only texts caused by their own
    // changes.
    texts.texts.clear();
  }
  void SetSize(std::int32_t size) {
    changes.state.ActiveStats().SetSize(size);
    changes.Raise("ActiveStats.Size");
  }
  void SetHP(std::int32_t hp) {
    changes.state.ActiveStats().SetHP(hp);
    changes.Raise("ActiveStats.HP");
  }
  // One packet with both: HP's callback runs before the maximum's.
  void SetHPOf(std::int32_t hp, std::int32_t max) {
    // Both values are written before the single Raise, so the HP callback can already read the new
    // maximum.
    changes.state.ActiveStats().SetHP(hp);
    changes.state.ActiveStats().SetMaxHP(max);
    changes.Raise({"ActiveStats.MaxHP", "ActiveStats.HP"});
  }
  void SetMaxHP(std::int32_t max) {
    changes.state.ActiveStats().SetMaxHP(max);
    changes.Raise("ActiveStats.MaxHP");
  }
  // The arc lies between 0 for a full ring and 360 for an empty one. The fallback of -1 is outside
  // that range, so an unset property cannot pass for a real value.
  float Arc() const { return ui.xpFillRenderer->sharedMaterial().GetFloat("_Arc2", -1); }
  float HPWidth() const { return ui.hpFillRenderer->size().x; }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  vellgard_test::StateChanges changes;
  vellgard_test::PlayerRig<CountingDeaths> player;
  // This and the next two are references to components on player.root, so they must stay below
  // player in the declaration order.
  RecordedTexts& texts = player.root.AddComponent<RecordedTexts>();
  ActiveStatsUI& ui = player.root.AddComponent<ActiveStatsUI>();
  PlayerActiveStats& stats = player.root.AddComponent<PlayerActiveStats>();
};

TEST(LevelTable, LevelIsTheSmallestWhoseGoalExceedsTheSize) {
  // The pairs sit on both sides of the limits and fit a goal of 2 * level * level. Size 7 is below
  // the goal 8 of level 2; size 8 no longer is, so it belongs to level 3.
  const std::vector<std::pair<std::int32_t, std::int32_t>> sizeToLevel = {
      {0, 1},  {1, 1},   {2, 2},   {7, 2},   {8, 3},    {17, 3},  {18, 4},
      {98, 8}, {127, 8}, {128, 9}, {161, 9}, {162, 10}, {255, 12}};
  for (const auto& [size, level] : sizeToLevel) EXPECT_EQ(SizeStat::LevelForSize(size), level) << size;
  EXPECT_EQ(SizeStat::GetGoalForLevel(1), 2);
  EXPECT_EQ(SizeStat::GetGoalForLevel(9), 162);
}

// Each row follows the previous one on the same player.
TEST_F(StatsTest, GrowingShowsLevelUpThenExperience) {
  Activate();
  struct Step {
    std::int32_t size, level;
    float ratio;
    std::vector<std::string> texts;
  };
  // The ratio is the share of the span between two goals: size 5 at level 2 gives (5 - 2) / (8 -
  // 2) = 0.5, and size 10 at level 3 gives (10 - 8) / (18 - 8) = 0.2. At level 9 the ring is
  // expected full for both 128 and 161, and 162 empties it again.
  const std::vector<Step> steps = {
      {1, 1, 0.5F, {"xp++"}},        {2, 2, 0.0F, {"level up"}},   {5, 2, 0.5F, {"xp++"}},
      {10, 3, 0.2F, {"level up"}},   {128, 9, 1.0F, {"level up"}}, {161, 9, 1.0F, {"xp++"}},
      {162, 10, 0.0F, {"level up"}},
  };
  for (const Step& s : steps) {
    texts.texts.clear();
    SetSize(s.size);
    EXPECT_EQ(stats.Size().CurrentLevel(), s.level) << s.size;
    EXPECT_FLOAT_EQ(Arc(), (1.0F - s.ratio) * 360.0F) << s.size;
    EXPECT_EQ(texts.Strings(), s.texts) << s.size;
    EXPECT_EQ(ui.levelTextNew->text(), std::to_string(s.level)) << s.size;
  }
  EXPECT_EQ(player.references.SimulationRigTransform()->localScale().x,
            player.controller.TransformScaleSize());
}

TEST_F(StatsTest, JoiningBigStartsFromZero) {
  Activate();
  SetSize(10);
  EXPECT_EQ(stats.Size().CurrentLevel(), 3);
  // The size passes level 2 in a single change, so the ring counts from 0 and shows 10 / 18.
  // Reached step by step, the same size shows 0.2.
  EXPECT_EQ(stats.Size().PreviousXPGoal(), 0);
  EXPECT_FLOAT_EQ(Arc(), (1.0F - 10.0F / 18.0F) * 360.0F);
}

TEST_F(StatsTest, LosingALevelShowsNothingAndKeepsTheArcWithinItsSpan) {
  Activate();
  SetSize(10);
  texts.texts.clear();
  SetSize(7);
  EXPECT_TRUE(log.Has("Losing level"));
  EXPECT_EQ(stats.Size().CurrentLevel(), 2);
  EXPECT_EQ(ui.levelTextNew->text(), "2");
  // Level 2 spans 2 to 8, so size 7 gives (7 - 2) / 6.
  EXPECT_FLOAT_EQ(Arc(), (1.0F - 5.0F / 6.0F) * 360.0F);
  EXPECT_TRUE(texts.texts.empty());
  texts.texts.clear();
  // Level 3 was reached once before, so regaining it counts as plain experience.
  SetSize(10);
  EXPECT_EQ(stats.Size().CurrentLevel(), 3);
  EXPECT_EQ(texts.Strings(), std::vector<std::string>{"xp++"}) << "no second level up for level 3";
  EXPECT_GE(Arc(), 0.0F);
}

TEST_F(StatsTest, RemotePlayersShowNoExperienceTexts) {
  Activate(false);
  // The same sizes show \"level up\" and \"xp++\" for a local player; here only the level label
  // moves.
  SetSize(2);
  SetSize(5);
  EXPECT_TRUE(texts.texts.empty());
  EXPECT_EQ(ui.levelTextNew->text(), "2");
}

TEST_F(StatsTest, HPBarAndFloatingDifferences) {
  Activate();
  SetHPOf(15, 30);
  // A full bar is 5 wide, so 15 of 30 gives 2.5.
  EXPECT_FLOAT_EQ(HPWidth(), 2.5F);
  EXPECT_EQ(ui.hpTextNew->text(), "15");
  EXPECT_TRUE(texts.texts.empty()) << "the first value floats nothing";
  SetHP(11);
  SetHP(15);
  ASSERT_EQ(texts.Strings(), (std::vector<std::string>{"-4", "+4"}));
  // The loss uses the red set in the fixture, recognisable by its 0.8; the gain is pure green.
  EXPECT_FLOAT_EQ(texts.texts[0].color.r, 0.8F);
  EXPECT_FLOAT_EQ(texts.texts[1].color.g, 1.0F);
  EXPECT_FLOAT_EQ(texts.texts[1].color.r, 0.0F);
}

TEST_F(StatsTest, NewMaximumAloneRedrawsTheBar) {
  Activate();
  // A maximum of 0 gives no usable ratio, and the bar is then drawn full.
  SetHPOf(15, 0);
  EXPECT_FLOAT_EQ(HPWidth(), 5.0F);
  SetMaxHP(30);
  EXPECT_FLOAT_EQ(HPWidth(), 2.5F) << "the maximum that arrives after the HP";
  // The HP stays at 15 and no HP change is raised, so the new width of 15 / 60 * 5 = 1.25 has to
  // come from the maximum's own callback.
  SetMaxHP(60);
  EXPECT_FLOAT_EQ(HPWidth(), 1.25F);
  EXPECT_TRUE(texts.texts.empty());
}

TEST_F(StatsTest, HPBeforeTheMaximumFillsTheBar) {
  Activate();
  // The maximum has not been sent at this point, and the bar is full until it is.
  SetHP(12);
  EXPECT_FLOAT_EQ(HPWidth(), 5.0F);
}

TEST_F(StatsTest, ZeroHPKillsThePlayerAndTheLogShowsThePlainName) {
  // The name carries markup, and the log line puts its own colour around it. The red tag must be
  // stripped, or it would end up inside the orange one.
  changes.state.SetPlayerName("<color=red>Ulf</color>");
  Activate();
  SetMaxHP(30);
  SetHP(0);
  EXPECT_EQ(player.controller.deaths, 1);
  // A death noticed through the HP stat names no blueprint and passes -1.
  EXPECT_EQ(player.controller.lastBlueprint, -1);
  EXPECT_TRUE(log.Has("<color=orange>Ulf's HP stat changed: 0 (original: 1)</color>"));
  EXPECT_FALSE(log.Has("<color=red>"));
}

TEST_F(StatsTest, StaminaRegeneration) {
  Activate();
  struct Case {
    const char* name;
    std::int32_t before;
    bool drunk, blocked;
    std::int32_t after;
    std::vector<std::int32_t> raised;
  };
  // A step adds 2 and stops at 100. Only a gain raises the event: 120 falls to 100 silently, and
  // so does a value that does not change.
  const std::vector<Case> cases = {
      {"full stays full", 100, false, false, 100, {}},
      {"98 fills in one frame", 98, false, false, 100, {100}},
      {"50 gains 2", 50, false, false, 52, {52}},
      {"above the maximum drops to it", 120, false, false, 100, {}},
      {"drunk", 50, true, false, 50, {}},
      {"new blueprints blocked", 50, false, true, 50, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> raised;
    // The event is static while raised belongs to this pass of the loop, so the subscription is
    // made anew each time and declared after the list it writes to.
    auto sub =
        StaminaStat::OnStaminaRegeneratedOnClientController.Add([&](std::int32_t v) { raised.push_back(v); });
    stats.Stamina().SetStamina(c.before);
    player.effects.active.clear();
    if (c.drunk) player.effects.active.insert(STATUS_EFFECT_ID::Drunk);
    player.controller.SetAddingNewActionsBlocked(c.blocked);
    // The first argument marks a first execution, in which the controller's current block is read
    // and stored, as the last check of the loop shows.
    stats.Stamina().TryRegenerateStamina(true, false);
    EXPECT_EQ(stats.Stamina().LocalValue(), c.after) << c.name;
    EXPECT_EQ(raised, c.raised) << c.name;
    EXPECT_EQ(stats.Stamina().StaminaRegenBlocked(), c.blocked) << c.name;
  }
}

TEST_F(StatsTest, ReplayTakesTheStoredRegenerationBlock) {
  Activate();
  stats.Stamina().SetStamina(50);
  player.controller.SetAddingNewActionsBlocked(true);
  // As a replay, the call ignores the block the controller has now. The stored one was never set,
  // so 50 still gains 2.
  stats.Stamina().TryRegenerateStamina(false, false);
  EXPECT_EQ(stats.Stamina().LocalValue(), 52);
}

TEST_F(StatsTest, NegativeStaminaShowsAGreyBar) {
  Activate();
  // The bar's length follows the size of the debt, 40 / 100 * 5 = 2, and the grey tells it from a
  // positive 40.
  stats.Stamina().SetStamina(-40);
  EXPECT_FLOAT_EQ(ui.staminaFillRenderer->size().x, 2.0F);
  EXPECT_FLOAT_EQ(ui.staminaFillRenderer->color().r, 0.5F);
}

TEST_F(StatsTest, RemoteStaminaFollowsTheStateOnly) {
  Activate(false);
  changes.state.ActiveStats().SetStamina(42);
  changes.Raise("ActiveStats.Stamina");
  EXPECT_EQ(stats.Stamina().LocalValue(), 42);
}

TEST_F(StatsTest, NoStaminaWarningAtMostOncePer30FramesAndOnlyLocally) {
  Activate();
  // Frame 100 warns; 101 and 129 are less than 30 frames later and stay silent; 130 is exactly 30
  // later and warns again.
  for (std::int32_t frame : {100, 101, 129, 130}) stats.PrintNotEnoughStamina(frame);
  EXPECT_EQ(texts.Strings(), (std::vector<std::string>{"No stamina!", "No stamina!"}));
  texts.texts.clear();
  PlayerAccount::RecordingMode = true;
  // Frame 500 is long past the 30-frame pause, so the silence comes from recording mode alone. The
  // flag is static and is switched back at once, so it cannot affect other tests.
  stats.PrintNotEnoughStamina(500);
  PlayerAccount::RecordingMode = false;
  EXPECT_TRUE(texts.texts.empty());
  Activate(false);
  stats.PrintNotEnoughStamina(1000);
  EXPECT_TRUE(texts.texts.empty());
}

TEST_F(StatsTest, KillAnnouncements) {
  // Counts 1 to 5 and 10 have wordings of their own; 6, 11 and 21 show the general form.
  const std::vector<std::pair<std::int32_t, std::string>> announcements = {
      {1, "First Kill!"},          {2, "2nd Kill!"},       {3, "3rd Kill!"},
      {4, "4th! Madness!"},        {5, "5th! BloodBath!"}, {6, "6th Kill!!!"},
      {10, "10th! Berserk Mode!"}, {11, "11th Kill!!!"},   {21, "21th Kill!!!"}};
  for (const auto& [n, text] : announcements) EXPECT_EQ(KillStat::Announcement(n), text) << n;

  changes.state.SetPlayerName("Ulf");
  Activate();
  std::vector<std::int32_t> raised;
  auto sub = KillStat::OnClientKillUpdated.Add([&](std::int32_t n) { raised.push_back(n); });
  // The event carries the new total, not the difference, and a total of 0 is reported too.
  for (std::int32_t kills : {0, 3}) {
    changes.state.ActiveStats().SetKills(kills);
    changes.Raise("ActiveStats.Kills");
  }
  EXPECT_EQ(raised, (std::vector<std::int32_t>{0, 3}));
}

TEST_F(StatsTest, StatsOfAPlayerWithoutANameAnnounceNothing) {
  Activate();
  std::vector<std::int32_t> raised;
  auto sub = KillStat::OnClientKillUpdated.Add([&](std::int32_t n) { raised.push_back(n); });
  // Unlike the test above, no name is set, so the kill callback stops before it raises the event.
  changes.state.ActiveStats().SetKills(2);
  changes.Raise("ActiveStats.Kills");
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(log.Has("Ignoring empty name"));
}

TEST_F(StatsTest, ReactivationMakesNewStatsAndTheOldOnesStopListening) {
  Activate();
  SetSize(10);
  Activate();
  // The state still holds size 10, but the new stats begin at level 1 and move only with the next
  // raised change.
  EXPECT_EQ(stats.Size().CurrentLevel(), 1);
  SetSize(2);
  EXPECT_EQ(stats.Size().CurrentLevel(), 2);
}

}  // namespace
}  // namespace Vellgard
