/*
 * Checks the registries that turn lists of settings into lookups by id, and the fixed tables of
 * daily rewards and gold packages. A test hands a list to a registry component and then steps the
 * engine once, and that step makes the registry take the list in; lookups before it find nothing.
 * What a lookup returns is compared with the entry that was put in, and failures are also checked
 * through the captured log. Loaded state of challenges and treasures is held per class, not per
 * component, so the fixture clears it around each test. The tables need neither an engine nor a
 * loading step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/game_settings/animation_registry.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/daily_reward_registry.h"
#include "game/game_settings/gold_registry.h"
#include "game/game_settings/sprite_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/game_settings/visual_effect_registry.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

// Gives each test its own engine, with a manual clock, and its own log capture.
class ContentRegistriesTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine already exists when the registries are
  // unloaded. Without the unloading, IsLoaded could still report the result of an earlier test.
  ContentRegistriesTest() {
    ChallengeRegistry::Unload();
    TreasureRegistry::Unload();
  }
  // The body runs before the members are destroyed, so the registries are unloaded while the
  // engine is still there.
  ~ContentRegistriesTest() override {
    ChallengeRegistry::Unload();
    TreasureRegistry::Unload();
  }

  // Puts the component on a new object and returns a reference to it, so a test can fill in the
  // list before Start makes the registry read it.
  template <class T>
  T& Make() {
    return engine::GameObject::Create("registry").AddComponent<T>();
  }
  // One frame of a thirtieth of a second. The lists have to be assigned before this call, since
  // the registries build their lookups during it.
  void Start() { world.Step(1.0 / 30); }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
};

std::shared_ptr<ChallengeSettings> Challenge(std::int32_t id, SCENE_IDS map) {
  auto c = std::make_shared<ChallengeSettings>();
  c->challengeID = id;
  c->map = map;
  return c;
}

// The map decides whether a challenge is taken in: 2 is on Jormungandr and is dropped, while 1
// with an unset map and 3 on Naglfar stay. Dropping an entry is no error, so the registry still
// counts as loaded.
TEST_F(ContentRegistriesTest, ChallengesOfTheSerpentMapAreLeftOut) {
  auto list = std::make_shared<ChallengeListSettings>();
  list->items = {Challenge(1, SCENE_IDS::Unset), Challenge(2, SCENE_IDS::Jormungandr),
                 Challenge(3, SCENE_IDS::Naglfar)};
  ChallengeRegistry& registry = Make<ChallengeRegistry>();
  registry.allItemList = list;
  EXPECT_FALSE(registry.GetChallenge(1)) << "nothing before the start";
  Start();
  EXPECT_TRUE(ChallengeRegistry::IsLoaded());
  EXPECT_TRUE(registry.GetChallenge(1));
  EXPECT_TRUE(registry.GetChallenge(3));
  EXPECT_FALSE(registry.GetChallenge(2));
  EXPECT_TRUE(log.Has("Challenge 2 not found!"));
  // Three entries went in and one was dropped, which leaves two. The failed lookup of 2 must not
  // add an empty entry to the dictionary.
  EXPECT_EQ(registry.ChallengeDictionary().size(), 2U);
}

// A duplicate id fails the whole load instead of letting the first or last entry win. Both
// registries fail in the same step, and each logs its own id, so one failure does not stop the
// other registry from being started.
TEST_F(ContentRegistriesTest, ARepeatedIdLeavesChallengesAndTreasuresNotLoaded) {
  auto challenges = std::make_shared<ChallengeListSettings>();
  challenges->items = {Challenge(4, SCENE_IDS::Unset), Challenge(4, SCENE_IDS::Valhalla)};
  Make<ChallengeRegistry>().allItemList = challenges;
  auto treasures = std::make_shared<TreasureListSettings>();
  auto chest = std::make_shared<TreasureSettings>();
  chest->treasureID = 1;
  // The same object is listed twice, so even an identical entry counts as a duplicate.
  treasures->items = {chest, chest};
  TreasureRegistry& treasure = Make<TreasureRegistry>();
  treasure.allItemList = treasures;
  Start();
  EXPECT_FALSE(ChallengeRegistry::IsLoaded());
  EXPECT_FALSE(TreasureRegistry::IsLoaded());
  EXPECT_TRUE(log.Has("Duplicate challenge id 4"));
  EXPECT_TRUE(log.Has("Duplicate treasure id 1"));
  // After a failed load the first chest is not reachable either, and the lookup logs the id as not
  // found.
  EXPECT_FALSE(treasure.GetTreasure(1));
  EXPECT_TRUE(log.Has("Treasure 1 not found!"));
}

TEST_F(ContentRegistriesTest, AnimationsAndVisualsFallBackToIdZero) {
  auto animations = std::make_shared<AnimationListSettings>();
  // The id is left at its default, which makes this the entry that unknown animation ids fall back
  // to.
  auto idle = std::make_shared<AnimationSettings>();
  auto attack = std::make_shared<AnimationSettings>();
  attack->animationID = ANIMATION_ID::BasicAttack;
  animations->items = {idle, attack};
  AnimationRegistry& anims = Make<AnimationRegistry>();
  anims.list = animations;

  auto effects = std::make_shared<VisualEffectListSettings>();
  auto unsetEffect = std::make_shared<VisualEffectSettings>();
  auto fire = std::make_shared<VisualEffectSettings>();
  fire->effectID = STATUS_EFFECT_ID::Fire;
  effects->items = {unsetEffect, fire};
  auto projectiles = std::make_shared<ProjectileListSettings>();
  // The projectile list gets a knife but no entry with an unset id, unlike the effect list above,
  // so the same kind of miss ends differently in the two lists.
  auto knife = std::make_shared<ProjectileSettings>();
  knife->projectileID = PROJECTILE_ID::Knife;
  projectiles->items = {knife};
  VisualEffectRegistry& visuals = Make<VisualEffectRegistry>();
  visuals.list = effects;
  visuals.projectileList = projectiles;
  Start();

  EXPECT_EQ(anims.GetAnimationSettings(1), attack);
  // No entry has id 7, so the lookup logs the miss and still returns the idle entry. A caller
  // therefore gets usable settings even when the content is incomplete.
  EXPECT_EQ(anims.GetAnimationSettings(7), idle);
  EXPECT_TRUE(log.Has("Animation settings missing for 7"));
  EXPECT_EQ(visuals.GetEffectSettings(STATUS_EFFECT_ID::Fire), fire);
  EXPECT_EQ(visuals.GetEffectSettings(STATUS_EFFECT_ID::Drunk), unsetEffect);
  EXPECT_TRUE(log.Has("Visual effect settings missing for Drunk"));
  EXPECT_EQ(visuals.GetProjectileSettings(PROJECTILE_ID::Knife), knife);
  EXPECT_FALSE(visuals.GetProjectileSettings(PROJECTILE_ID::Arrow)) << "no Unset entry to fall back to";
  EXPECT_TRUE(log.Has("Projectile settings missing for Arrow"));
}

// A splash handed back is reused before the template is copied again. The lists are empty but set,
// as this test never looks anything up in them.
TEST_F(ContentRegistriesTest, BloodSplashesComeFromThePoolBeforeNewCopies) {
  VisualEffectRegistry& visuals = Make<VisualEffectRegistry>();
  visuals.list = std::make_shared<VisualEffectListSettings>();
  visuals.projectileList = std::make_shared<ProjectileListSettings>();
  // With no template the result is an empty reference and a log line, not a crash.
  EXPECT_FALSE(visuals.CreateBloodSplash());
  EXPECT_TRUE(log.Has("No blood splash template"));
  visuals.bleedingTemplate = engine::GameObject::Create("BloodSplash");
  engine::Ref<engine::GameObject> first = visuals.CreateBloodSplash();
  engine::Ref<engine::GameObject> second = visuals.CreateBloodSplash();
  // Both references are dereferenced below, so the test has to stop here if either is empty.
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(first->transform().parent(), &visuals.transform());
  visuals.DestroyBloodSplash(first);
  // The pool holds just the returned splash, so this call gets it back. The next call finds the
  // pool empty and must make a different object.
  EXPECT_EQ(visuals.CreateBloodSplash().Get(), first.Get());
  EXPECT_NE(visuals.CreateBloodSplash().Get(), first.Get());
}

// Rarities and medals count from 1 while the lists start at 0, so rarity 2 reads index 1, which is
// the clear color. The two outer colors are equal, so an index that is off by one shows up as
// black.
TEST_F(ContentRegistriesTest, SpriteLookupsCheckTheirIndexes) {
  auto settings = std::make_shared<SpriteSettings>();
  settings->rarityIcons = {"slot_c", "slot_r", "slot_l"};
  settings->rarityRibbons = {"ribbon_c", "ribbon_r", "ribbon_l"};
  settings->rarityColors = {ui::Color::Black(), ui::Color::Clear(), ui::Color::Black()};
  settings->undiscoveredSlot = "slot_u";
  settings->undiscoveredRibbon = "ribbon_u";
  settings->medals = {"gold", "silver", "bronze"};
  SpriteRegistry& sprites = Make<SpriteRegistry>();
  sprites.settings = settings;

  EXPECT_EQ(sprites.GetRarityColor(2), ui::Color::Clear());
  // A rarity out of range gives white for colors, but no value at all for icons and ribbons.
  EXPECT_EQ(sprites.GetRarityColor(0), ui::Color::White());
  EXPECT_TRUE(log.Has("No color found for rarity 0"));
  EXPECT_EQ(sprites.GetRarityIcon(2, false), "slot_u");
  EXPECT_EQ(sprites.GetRarityIcon(3, true), "slot_l");
  EXPECT_EQ(sprites.GetRarityIcon(4, true), std::nullopt);
  EXPECT_TRUE(log.Has("No icon found for rarity 4"));
  // With false as the second argument the rarity is not looked at: 9 is out of range, yet the
  // undiscovered ribbon comes back and no index is used.
  EXPECT_EQ(sprites.GetRarityRibbon(9, false), "ribbon_u");
  EXPECT_EQ(sprites.GetRarityRibbon(1, true), "ribbon_c");
  EXPECT_EQ(sprites.GetRarityRibbon(-1, true), std::nullopt);
  EXPECT_TRUE(log.Has("No ribbon found for rarity -1"));
  EXPECT_EQ(sprites.GetMedal(1), "gold");
  // Three medals make 1 to 3 the valid range, so 4 and 0 both give no value.
  EXPECT_EQ(sprites.GetMedal(4), std::nullopt);
  EXPECT_EQ(sprites.GetMedal(0), std::nullopt);
}

TEST(FixedRegistries, DailyRewardsAndGoldPackages) {
  struct Reward {
    std::int32_t id, coins, gems, treasure, common, rare, legendary;
  };
  // Each row pays out in one kind only, and the other columns are zero. Checking the zeros too
  // catches an amount that lands in the wrong field.
  const Reward rewards[] = {{1, 100, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 5},   {3, 0, 5, 0, 0, 0, 0},
                            {4, 0, 0, 0, 20, 0, 0},  {5, 200, 0, 0, 0, 0, 0}, {6, 0, 0, 1, 0, 0, 0},
                            {7, 0, 0, 0, 0, 10, 0},  {8, 0, 0, 2, 0, 0, 0}};
  for (const Reward& r : rewards) {
    SCOPED_TRACE(r.id);
    const auto got = DailyRewardRegistry::GetReward(r.id);
    // Stops before an empty result is dereferenced; the trace above names the id that failed.
    ASSERT_TRUE(got);
    EXPECT_EQ(got->ID, r.id);
    EXPECT_EQ(got->Coins, r.coins);
    EXPECT_EQ(got->Gems, r.gems);
    EXPECT_EQ(got->TreasureID, r.treasure);
    EXPECT_EQ(got->CommonItems, r.common);
    EXPECT_EQ(got->RareItems, r.rare);
    EXPECT_EQ(got->LegendaryItems, r.legendary);
    EXPECT_EQ(got->Weight, 1);
  }
  // Ids run from 1 to 8, and the neighbours on both sides give nothing instead of wrapping round.
  EXPECT_FALSE(DailyRewardRegistry::GetReward(9));
  EXPECT_FALSE(DailyRewardRegistry::GetReward(0));

  const auto gold2 = GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Gold2);
  ASSERT_TRUE(gold2);
  EXPECT_EQ(gold2->Coins, 10000);
  EXPECT_EQ(gold2->Price, 500);
  EXPECT_EQ(GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Gold1)->Price, 60);
  EXPECT_EQ(GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Gold3)->Coins, 100000);
  EXPECT_FALSE(GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Unset));
}

}  // namespace
}  // namespace Vellgard
