/*
 * Plays MatchRules directly, without sockets, by placing fighters, sending inputs and stepping
 * frame by frame. It covers swings, kills, protection, respawning, collectables, movement, hazards
 * and the ranking. The StandInRules fixture holds a match with two fighters and a frame counter
 * that must rise before every command and step, because swings, effects and respawns are timed by
 * it. Tests reach into a fighter to set health, stamina or position, then read the outcome from
 * the same fighter or from the events. Some build a match of their own to keep the fixture's
 * fighters out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_settings/content_enums.h"
#include "game/game_settings/item_registry.h"
#include "game/maps/sector_registry.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/services/collectable_collision_result.h"
#include "support/game_server/match_rules.h"

namespace testsupport {
namespace {

using Vellgard::SCENE_IDS;
using Vellgard::STATUS_EFFECT_ID;
using Kind = MatchRules::EventKind;

constexpr int Effect(STATUS_EFFECT_ID id) { return static_cast<int>(id); }

Vellgard::InventoryDbEntry Sword() {
  Vellgard::InventoryDbEntry outfit;
  outfit.MainWeapon = Vellgard::ItemRegistry::DEFAULT_MAIN_WEAPON;
  outfit.OffHandWeapon = Vellgard::ItemRegistry::DEFAULT_OFF_WEAPON;
  return outfit;
}

// Two fighters placed by hand, past their start-up protection, the attacker facing +x.
class StandInRules : public testing::Test {
 protected:
  void SetUp() override {
    attacker = rules.Join("Ragnar", Sword(), false, 0).Id;
    victim = rules.Join("Leif", Sword(), false, 0).Id;
    Place(attacker, {0, 0});
    Place(victim, {0.8F, 0});
    // Both joined at frame 0, so the counter starts where their protection ends and hits count at
    // once.
    frame = MatchRules::kStartupFrames;
  }
  void Place(int id, engine::Vector2 p) {
    rules.Find(id)->Position = p;
    rules.Find(id)->Heading = 0;
  }
  // Both players send a command every frame, as clients do; idle ones stand still.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      for (int id : {attacker, victim}) rules.Command(id, {}, frame);
      rules.Step(frame);
    }
  }
  // Takes one frame, in which the attacker alone sends a command; Run then carries the swing on.
  void Swing() {
    MatchRules::Input input;
    input.Attack = true;
    rules.Command(attacker, input, ++frame);
    rules.Step(frame);
  }
  bool HasEvent(const std::vector<MatchRules::Event>& events, Kind kind, int fighter) {
    return std::any_of(events.begin(), events.end(),
                       [&](auto& e) { return e.Kind == kind && e.Fighter == fighter; });
  }
  // Fixed scene and second argument, the same for each test of the fixture.
  MatchRules rules{SCENE_IDS::Valhalla, 7};
  int attacker = 0;
  int victim = 0;
  int frame = 0;
};

TEST(StandInSectors, CellOfACoordinate) {
  // Cells are 20 wide and cell 0 reaches from -10 to 10. An edge belongs to the cell nearer zero:
  // 10 is still in 0 and 30 in 1, while 10.001 is in 1 and -30.001 in -2.
  const std::vector<std::pair<float, int>> cases = {{0, 0},    {10, 0},        {10.001F, 1}, {-10, 0},
                                                    {-30, -1}, {-30.001F, -2}, {30, 1},      {50.5F, 3}};
  for (auto [p, cell] : cases) EXPECT_EQ(Vellgard::Sector::CellOf(p), cell) << p;
}

TEST_F(StandInRules, ASwordSwingHurtsWhatIsInFrontOnceForTheBlueprintsDamage) {
  struct Case {
    const char* Name;
    engine::Vector2 Victim;
    bool Hurt;
  };
  const auto sword = Vellgard::GameActionListRegistry::GetBlueprint(1);
  ASSERT_NE(sword, nullptr);
  for (const Case& c : {Case{"InFront", {0.8F, 0}, true}, Case{"Behind", {-0.8F, 0}, false},
                        Case{"OutOfReach", {3.0F, 0}, false}}) {
    SCOPED_TRACE(c.Name);
    // Health and stamina are filled up for each case, so that an earlier swing's damage and cost
    // don't carry over.
    rules.Find(victim)->HP = 100;
    rules.Find(attacker)->Stamina = 100;
    Place(victim, c.Victim);
    Swing();
    EXPECT_EQ(rules.Find(attacker)->Stamina,
              100 - Vellgard::GameActionListRegistry::NORMAL_ATTACK_STAMINA_COST);
    // Runs well past the hit, so a swing that hurt on several frames would show as more than one
    // damage. It also lets the swing end before the next case starts another.
    Run(40);
    EXPECT_EQ(rules.Find(victim)->HP, c.Hurt ? 100 - sword->Damage() : 100) << "hurt once a swing";
    rules.TakeEvents();
  }
}

// A client's command runs frames after the frame it was made for (the de-jitter window); the
// swing it starts is timed from the frame the server runs it in, so it does not end at once.
TEST_F(StandInRules, ALateCommandsSwingRunsFromTheFrameItIsRunIn) {
  auto command = Vellgard::ControllerCommand::Create();
  // Made for 30 frames ago and run in the next one, the command is 31 frames old when it takes
  // effect. A swing timed from its own frame would be that far along already.
  command->SetQueued(static_cast<std::uint32_t>(frame - 30), frame - 30);
  command->SetFirstExecution(true);
  command->Input().SetLeftButton(true);
  rules.Command(attacker, *command, ++frame);
  rules.Step(frame);
  ASSERT_TRUE(rules.Find(attacker)->Running) << "the swing ended before it began";
  EXPECT_EQ(rules.Find(attacker)->Running->StartFrame, frame);
  Run(5);
  EXPECT_TRUE(rules.Find(attacker)->Running);
}

TEST_F(StandInRules, NoSwingWithoutStaminaAndNoneWhileOneRuns) {
  rules.Find(attacker)->Stamina = 0;
  Swing();
  EXPECT_FALSE(rules.Find(attacker)->Running);
  rules.Find(attacker)->Stamina = 100;
  Swing();
  ASSERT_TRUE(rules.Find(attacker)->Running);
  const int started = rules.Find(attacker)->Running->StartFrame;
  Swing();
  // The second press neither restarts the running swing nor charges for it: 100 less one cost of
  // 30 leaves the 70 checked next.
  EXPECT_EQ(rules.Find(attacker)->Running->StartFrame, started);
  EXPECT_EQ(rules.Find(attacker)->Stamina, 70);
}

TEST_F(StandInRules, TheKillStartsTheDeathBlueprintAndCreditsTheKiller) {
  // Low enough for one hit to kill. The health must then read exactly 0, not a negative rest.
  rules.Find(victim)->HP = 5;
  rules.Find(attacker)->HP = 50;
  rules.TakeEvents();
  Swing();
  Run(10);
  const auto events = rules.TakeEvents();
  const MatchRules::Fighter& dead = *rules.Find(victim);
  const MatchRules::Fighter& killer = *rules.Find(attacker);
  EXPECT_FALSE(dead.Alive);
  EXPECT_EQ(dead.HP, 0);
  EXPECT_EQ(dead.KilledBy, attacker);
  // Blueprint 1 is the sword swing looked up in the test above; blueprint 2, expected in the
  // events, is the one the victim starts on dying.
  EXPECT_EQ(dead.KillingBlueprint, 1);
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](auto& e) {
    return e.Kind == Kind::Started && e.Fighter == victim && e.Blueprint == 2;
  }));
  EXPECT_TRUE(HasEvent(events, Kind::Killed, victim));
  EXPECT_EQ(killer.Kills, 1);
  EXPECT_EQ(killer.Size, MatchRules::kKillSize);
  EXPECT_EQ(killer.Coins, MatchRules::kKillCoins);
  // The kill restores 20 health, from 50 to 70.
  EXPECT_EQ(killer.HP, 70);
  // A dead player stays dead and does not move.
  MatchRules::Input walk;
  walk.Direction = {1, 0};
  walk.Moving = true;
  // A copy, because dead refers to the live fighter and would follow any movement.
  const auto at = dead.Position;
  rules.Command(victim, walk, ++frame);
  // Waits longer than a bot needs to come back, which shows that a player does not.
  Run(MatchRules::kBotRespawnFrames + 5);
  EXPECT_FALSE(rules.Find(victim)->Alive);
  EXPECT_EQ(rules.Find(victim)->Position.x, at.x);
}

TEST_F(StandInRules, StartUpProtectsANewcomerAndABotComesBackAfterDying) {
  // Joins at the current frame, so its protection starts now, while that of the other two has run
  // out.
  const int bot = rules.Join("Bjorn", Sword(), true, frame).Id;
  Place(bot, {0.8F, 0});
  // Out of reach, so that the swing can meet the bot alone.
  Place(victim, {20, 20});
  Swing();
  Run(10);
  EXPECT_EQ(rules.Find(bot)->HP, rules.Find(bot)->MaxHP) << "protected for its first frames";
  Run(MatchRules::kStartupFrames);
  rules.Find(bot)->HP = 1;
  // Bots move by themselves during Step, so it is put back in front of the attacker before the
  // second swing.
  Place(bot, {0.8F, 0});
  rules.Find(attacker)->Stamina = 100;
  Swing();
  Run(10);
  ASSERT_FALSE(rules.Find(bot)->Alive);
  rules.TakeEvents();
  // The bot died within the ten frames just run, so this many more are enough to bring it back. It
  // returns with full health, no size and new protection.
  Run(MatchRules::kBotRespawnFrames);
  EXPECT_TRUE(rules.Find(bot)->Alive);
  EXPECT_EQ(rules.Find(bot)->HP, rules.Find(bot)->MaxHP);
  EXPECT_EQ(rules.Find(bot)->Size, 0);
  EXPECT_TRUE(rules.Find(bot)->Has(Effect(STATUS_EFFECT_ID::Startup), frame));
}

TEST_F(StandInRules, EachCollectableGivesItsOwnReward) {
  using C = Vellgard::CollectableCollisionResult;
  struct Case {
    C Kind;
    std::function<bool(const MatchRules::Fighter&)> Given;
  };
  // The expected values start from the 50 health and 20 stamina set in the loop: food adds 10
  // health, mead fills stamina to 100. The checks for effects read the fixture's frame when they
  // are called, which is after the step.
  const std::vector<Case> cases = {
      {C::Rune, [](auto& f) { return f.Size == 1; }},
      {C::Food, [&](auto& f) { return f.HP == 60 && f.Has(Effect(STATUS_EFFECT_ID::Digesting), frame); }},
      {C::Mead, [&](auto& f) { return f.Stamina == 100 && f.Has(Effect(STATUS_EFFECT_ID::Drunk), frame); }},
      {C::Mushrooms, [&](auto& f) { return f.Has(Effect(STATUS_EFFECT_ID::MushroomHigh), frame); }},
      {C::Coin, [](auto& f) { return f.Coins == 1; }},
  };
  // Nobody else stands in the sector.
  Place(attacker, {-20, 20});
  // Both fighters now stand outside sector (0, 0), which spans -10 to 10: the coordinate -20 falls
  // in cell -1 and 20 in cell 1.
  Place(victim, {-20, -20});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Kind));
    const int id = rules.Join("Eir", Sword(), false, 0).Id;
    MatchRules::Fighter& f = *rules.Find(id);
    f.HP = 50;
    f.Stamina = 20;
    // A reference, so it shows the sector after the step as well; the version and item count to
    // compare with are therefore copied beforehand.
    const auto& sector = rules.SectorAt(0, 0);
    const int version = sector.Version;
    // Any collectable of the sector stands in for one of this kind.
    ASSERT_FALSE(sector.Items.empty());
    // The sector is handed out as const, so the cast is needed to change the kind of its first
    // item.
    const_cast<MatchRules::Sector&>(sector).Items.front().Value = static_cast<int>(c.Kind);
    // Standing right on the item makes the next step collect it.
    f.Position = {sector.Items.front().X, sector.Items.front().Y};
    const size_t before = sector.Items.size();
    rules.Step(++frame);
    EXPECT_TRUE(c.Given(*rules.Find(id)));
    EXPECT_EQ(sector.Items.size(), before - 1);
    EXPECT_GT(sector.Version, version) << "a changed sector is resent";
    // Removes the fighter, so that the next one cannot lose its item to it.
    rules.Leave(id);
  }
}

// The body's step sees what a client's sees: the scale of the size's level at the wall, and
// the match's effects on stamina.
TEST_F(StandInRules, TheBodyStepsAtTheSizesScaleAndUnderTheMatchsEffects) {
  MatchRules::Fighter& f = *rules.Find(attacker);
  f.Size = 49;  // level 5: three times the radius
  Place(attacker, {MatchRules::kMapSize - 3, 0});
  MatchRules::Input east;
  east.Direction = {1, 0};
  east.Moving = true;
  // Commands alone move the body; no Step is made here. Thirty of them press it against the wall,
  // where its centre stops three body radii short of the edge.
  for (int i = 0; i < 30; ++i) rules.Command(attacker, east, ++frame);
  EXPECT_FLOAT_EQ(f.Scale(), 3.0F);
  EXPECT_NEAR(f.Position.x, MatchRules::kMapSize - 3 * MatchRules::kBodyRadius, 1e-4F);

  f.Stamina = 10;
  // Lasts 20 frames from now, and the ten commands that follow fall inside that span.
  f.Effects.push_back({Effect(STATUS_EFFECT_ID::Drunk), frame, frame + 20});
  for (int i = 0; i < 10; ++i) rules.Command(attacker, {}, ++frame);
  EXPECT_EQ(f.Stamina, 10) << "no stamina comes back while drunk";
  // Jumps beyond the end of the effect. The next command then gives back 2 stamina, from 10 to 12.
  frame += 20;
  rules.Command(attacker, {}, ++frame);
  EXPECT_EQ(f.Stamina, 12) << "and it does once the drink wears off";
}

TEST_F(StandInRules, BotsWalkUpToAPlayerAndKillIt) {
  // A match of its own, so the bot has a single opponent and the kill can be credited to no one
  // else.
  MatchRules match(SCENE_IDS::Valhalla, 3);
  const int player = match.Join("Ragnar", Sword(), false, 0).Id;
  match.Find(player)->Position = {0, 0};
  const int bot = match.Join("Bjorn", Sword(), true, 0).Id;
  match.Find(bot)->Position = {5, 0};
  // The loop is capped at 30 * 60 frames, so a bot that never kills fails the test instead of
  // hanging it. The player sends no commands.
  int f = 0;
  while (match.Find(player)->Alive && f < 30 * 60) match.Step(++f);
  EXPECT_FALSE(match.Find(player)->Alive) << "the bot never killed the idle player";
  EXPECT_EQ(match.Find(player)->KilledBy, bot);
  EXPECT_EQ(match.Find(bot)->Kills, 1);
}

TEST(StandInHazards, TheSerpentFloodsTheIslandAndTheWaterDrowns) {
  MatchRules match(SCENE_IDS::Jormungandr, 1);
  const int id = match.Join("Ragnar", Sword(), false, 0).Id;
  int frame = 0;
  while (match.HazardState().Stage != 1) match.Step(++frame);
  EXPECT_LT(match.IslandRadius(), MatchRules::kIslandRadius);
  // The countdown is in seconds at 30 frames each and is still full on the frame the stage begins.
  EXPECT_EQ(match.HazardState().Countdown, MatchRules::kHazardStageFrames / 30);
  // One unit outside the shrunken radius, so it is the water that drains the fighter's health.
  match.Find(id)->Position = {match.IslandRadius() + 1.0F, 0};
  while (match.Find(id)->Alive && frame < 10000) match.Step(++frame);
  EXPECT_FALSE(match.Find(id)->Alive);
  EXPECT_EQ(match.Find(id)->KillingBlueprint, static_cast<int>(Vellgard::SPECIAL_BLUEPRINT_ID::WATER));
  // No fighter gets the credit for a drowning, which is what -1 stands for.
  EXPECT_EQ(match.Find(id)->KilledBy, -1);
}

TEST(StandInBoard, TopFiveByKillsBestFirst) {
  MatchRules match(SCENE_IDS::Valhalla, 1);
  // Six fighters for five places: the one with 0 kills drops out, and the two tied at 7 both stay.
  for (int kills : {2, 7, 0, 7, 1, 9})
    match.Join("k" + std::to_string(kills), Sword(), false, 0).Kills = kills;
  std::vector<std::string> names;
  for (const auto* f : match.TopFive()) names.push_back(f->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"k9", "k7", "k7", "k2", "k1"}));
}

}  // namespace
}  // namespace testsupport
