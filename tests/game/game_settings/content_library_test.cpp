/*
 * Checks the shipped content files and the loader that reads them. One group copies the files to a
 * temporary folder, breaks one of them and expects an error that names file, entry and field. The
 * ContentSet fixture loads the real files through the registries and compares them with the ids,
 * pictures and clips that must exist. The last test measures load time and memory. The content
 * folder and the registries are static state, so what a test sets there has to be undone before
 * the next one.
 */
#include "game/game_settings/content_library.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "engine/animation_assets.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/game_settings/animation_registry.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/content_reader.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/sprite_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/game_settings/visual_effect_registry.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

// The root comes from a build definition and not from the working directory.
const std::filesystem::path kContent = std::filesystem::path(VELLGARD_SOURCE_DIR) / "content";

// Parsing throws when the text is not JSON, so this is used on copies that are still intact.
nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The real content files copied to a fresh folder, one of them changed by the case.
struct BadInput {
  const char* name;
  const char* file;
  // Null means that the whole file is replaced by text cut off in the middle, for the case where
  // parsing itself fails.
  std::function<void(nlohmann::json&)> change;
  const char* error;
};

// Each call starts from an untouched copy, so one case cannot spoil the next. It returns the
// loader's message, or the word "loaded" when nothing was thrown; that word matches no expected
// error, so a change that goes unnoticed fails its case.
std::string LoadError(const BadInput& c) {
  support::TempDir dir;
  for (const auto& entry : std::filesystem::directory_iterator(kContent)) {
    if (entry.path().extension() == ".json")
      std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
  }
  if (c.change) {
    nlohmann::json json = ReadJson(dir / c.file);
    c.change(json);
    dir.Write(c.file, json.dump(1));
  } else {
    dir.Write(c.file, "{\"items\": [1, 2,");
  }
  try {
    ContentLibrary::Load(dir.Path());
  } catch (const ContentException& e) {
    return e.Message();
  }
  return "loaded";
}

// Returns a reference into the caller's document, so edits through it land in the file written
// afterwards. In the shipped file this entry is MAIN_WEAPON 40, which is why so many expected
// messages name that item.
nlohmann::json& FirstWeapon(nlohmann::json& items) { return items["itemLists"][0]["items"][0]; }

TEST(ContentFiles, ABrokenFileFailsWithOneErrorNamingFileEntryAndField) {
  const std::string dirName = "vellgard-";  // the temporary folder's name starts the label
  // The messages quote the shipped content, so reordering it can break a row while the loader
  // still works: challenge 1, Fire and treasure 1 are all reached by position. An id out of range
  // is reported against the list Weapons and not against an item. Backwards frames are reported on
  // endFrame although the case changes startFrame.
  const BadInput cases[] = {
      {"not JSON", "items.json", nullptr, "items.json: does not parse"},
      {"missing field", "items.json", [](auto& j) { FirstWeapon(j).erase("rarity"); },
       "items.json: item MAIN_WEAPON 40: field \"itemLists[0].items[0].rarity\": missing"},
      {"out of range", "items.json", [](auto& j) { FirstWeapon(j)["rarity"] = 7; },
       "items.json: item MAIN_WEAPON 40: field \"itemLists[0].items[0].rarity\": 7 is outside 0 to 3"},
      {"weapon id past the replicated range", "items.json", [](auto& j) { FirstWeapon(j)["id"] = 101; },
       "items.json: item list Weapons: field \"itemLists[0].items[0].id\": 101 is outside 0 to 100"},
      {"unknown field", "items.json", [](auto& j) { FirstWeapon(j)["raritty"] = 1; },
       "items.json: item MAIN_WEAPON 40: field \"itemLists[0].items[0].raritty\": unknown field"},
      {"wrong type", "items.json", [](auto& j) { FirstWeapon(j)["itemName"] = 5; },
       "items.json: item MAIN_WEAPON 40: field \"itemLists[0].items[0].itemName\": expected a text, not 5"},
      {"unknown blueprint", "items.json", [](auto& j) { FirstWeapon(j)["attackBlueprint"] = 200; },
       "item MAIN_WEAPON 40: field \"itemLists[0].items[0].attackBlueprint\": no blueprint 200 in "
       "blueprints.json"},
      {"date in a local form", "items.json", [](auto& j) { FirstWeapon(j)["showUntil"] = "31/01/2027"; },
       "item MAIN_WEAPON 40: field \"itemLists[0].items[0].showUntil\": \"31/01/2027\" is no round-trip "
       "date"},
      {"picture as a path", "items.json", [](auto& j) { FirstWeapon(j)["sprite"] = "../secret"; },
       "field \"itemLists[0].items[0].sprite\": \"../secret\" is no name"},
      {"unknown enum name", "challenges.json",
       [](auto& j) { j["challenges"][0]["objective"]["Objective"] = "Kils"; },
       "challenges.json: challenge 1: field \"challenges[0].objective.Objective\": \"Kils\" is no "
       "CHALLENGE_OBJECTIVE value"},
      {"unknown animation", "blueprints.json", [](auto& j) { j["blueprints"][0]["animation"] = "Dance"; },
       "blueprints.json: blueprint 1: field \"blueprints[0].animation\": \"Dance\" is no ANIMATION_ID value"},
      {"frames backwards", "blueprints.json",
       [](auto& j) { j["blueprints"][0]["hitboxes"]["startFrame"] = 30; },
       "blueprints.json: blueprint 1: field \"blueprints[0].hitboxes.endFrame\": ends before startFrame"},
      {"bad colour", "visual_effects.json", [](auto& j) { j["visualEffects"][1]["color"] = "orange"; },
       "visual_effects.json: visual effect Fire: field \"visualEffects[1].color\": expected a colour"},
      {"loot range", "treasures.json", [](auto& j) { j["treasures"][0]["coinLoot"]["Max"] = 1; },
       "treasures.json: treasure 1: field \"treasures[0].coinLoot.Max\": below Min"},
      {"rarity lists", "sprites.json", [](auto& j) { j["rarityIcons"].erase(0); },
       "sprites.json: sprites: field \"rarityIcons\": expected 3 entries"},
      {"top-level typo", "animations.json", [](auto& j) { j["animation"] = j["animations"]; },
       "animations.json: file: field \"animation\": unknown field"},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = LoadError(c);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // rfind with position 0 can match at the start alone, so this tests for a prefix.
    EXPECT_EQ(error.rfind(dirName, 0), 0U) << "names the file first: " << error;
  }
}

TEST(ContentFiles, AMissingFileFailsTheDefaultLoadOnceAndTheRegistriesStayEmpty) {
  support::TempDir dir;
  vellgard_test::LogLines log;
  ContentLibrary::SetFolder(dir.Path());
  EXPECT_EQ(ContentLibrary::Default(), nullptr);
  // The second call gives null again without a second log line: a failed load is reported once and
  // not at every use.
  EXPECT_EQ(ContentLibrary::Default(), nullptr);
  EXPECT_EQ(log.Count("Content did not load: "), 1);
  EXPECT_TRUE(log.Has("animations.json: cannot be read"));
  // Puts the folder setting back, since it is static and outlives this test.
  ContentLibrary::SetFolder({});
}

// Every picture a content file names, with the file and entry that names it.
std::set<std::string> PicturesNamed(const ContentLibrary& content) {
  std::set<std::string> names;
  auto add = [&](const std::string& name) {
    // An entry may leave a picture empty; without this check the empty name would become a search
    // for a file called just ".png".
    if (!name.empty()) names.insert(name);
  };
  for (const auto& list : content.items->Items) {
    for (const auto& item : list->Items) {
      add(item->sprite);
      add(item->uiSprite);
    }
  }
  for (const auto& e : content.visualEffects->items) add(e->sprite);
  for (const auto& p : content.projectiles->items) add(p->sprite);
  for (const auto& c : content.challenges->items) add(c->sprite);
  for (const auto& t : content.treasures->items) {
    for (const auto* name : {&t->chestTemplate, &t->shopTemplate, &t->ribbonSprite, &t->slotSprite})
      add(*name);
  }
  const SpriteSettings& s = *content.sprites;
  for (const auto& n : s.rarityIcons) add(n);
  for (const auto& n : s.rarityRibbons) add(n);
  for (const auto& n : s.medals) add(n);
  add(s.undiscoveredSlot);
  add(s.undiscoveredRibbon);
  return names;
}

class ContentSet : public ::testing::Test {
 protected:
  // The registries may still hold what an earlier test loaded, so they are emptied before a test
  // creates its own.
  ContentSet() {
    ContentLibrary::SetFolder(kContent);
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
    ChallengeRegistry::Unload();
    TreasureRegistry::Unload();
  }
  // Members are destroyed after this body, so the registries are unloaded while world still
  // exists.
  ~ContentSet() override {
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
    ChallengeRegistry::Unload();
    TreasureRegistry::Unload();
    ContentLibrary::SetFolder({});
  }

  template <class T>
  T& Make() {
    return engine::GameObject::Create("registry").AddComponent<T>();
  }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  // Members are built before the constructor body runs, so log is already there during the set-up.
  vellgard_test::LogLines log;
};

TEST_F(ContentSet, EveryFileLoadsAndEveryIdTheCodeNamesExists) {
  ItemRegistry& items = Make<ItemRegistry>();
  AnimationRegistry& animations = Make<AnimationRegistry>();
  VisualEffectRegistry& visuals = Make<VisualEffectRegistry>();
  ChallengeRegistry& challenges = Make<ChallengeRegistry>();
  TreasureRegistry& treasures = Make<TreasureRegistry>();
  SpriteRegistry& sprites = Make<SpriteRegistry>();
  // The checks below come after a step so that each registry has been through its start-up.
  world.Step(1.0 / 30);
  ASSERT_NE(ContentLibrary::Default(), nullptr);
  EXPECT_TRUE(ItemRegistry::IsLoaded());
  EXPECT_TRUE(ChallengeRegistry::IsLoaded());
  EXPECT_TRUE(TreasureRegistry::IsLoaded());
  // A warning would not stop the load, so the empty log is what shows that the registries found
  // nothing to complain about.
  EXPECT_TRUE(log.Empty()) << "no duplicate, no missing blueprint, nothing to warn about";

  struct Item {
    ITEM_TYPE category;
    std::int32_t id;
  };
  // Ids that the code names by number or constant; dropping one from the content must fail here
  // and not in a running game.
  const Item named[] = {
      {ITEM_TYPE::BEARD, ItemRegistry::NO_BEARD},
      {ITEM_TYPE::HAIR, ItemRegistry::NO_HAIR},
      {ITEM_TYPE::HAIR, 8},
      {ITEM_TYPE::HAIR, 9},
      {ITEM_TYPE::HAIR, 10},
      {ITEM_TYPE::HAIR, 11},
      {ITEM_TYPE::TORSO, ItemRegistry::DEFAULT_TORSO},
      {ITEM_TYPE::TORSO, 3},
      {ITEM_TYPE::MAIN_WEAPON, ItemRegistry::DEFAULT_MAIN_WEAPON},
      {ITEM_TYPE::OFF_HAND_WEAPON, ItemRegistry::DEFAULT_OFF_WEAPON},
      {ITEM_TYPE::MAIN_WEAPON, 29},
      {ITEM_TYPE::MAIN_WEAPON, 30},
      {ITEM_TYPE::MAIN_WEAPON, 16},
      {ITEM_TYPE::MAIN_WEAPON, 6},
      {ITEM_TYPE::SHOULDERS, 13},
      {ITEM_TYPE::COLLECTABLE, 0},
      {ITEM_TYPE::COLLECTABLE, 1},
      {ITEM_TYPE::COLLECTABLE, 2},
      {ITEM_TYPE::COLLECTABLE, 3},
      {ITEM_TYPE::COLLECTABLE, 4},
  };
  for (const Item& i : named)
    EXPECT_TRUE(items.GetItem(i.category, i.id)) << static_cast<int>(i.category) << " " << i.id;
  for (ITEM_TYPE slot :
       {ITEM_TYPE::BEARD, ITEM_TYPE::HAIR, ITEM_TYPE::HELMET, ITEM_TYPE::SHOULDERS, ITEM_TYPE::TORSO,
        ITEM_TYPE::AMULET, ITEM_TYPE::MAIN_WEAPON, ITEM_TYPE::OFF_HAND_WEAPON}) {
    EXPECT_GE(items.GetItemsForEquipmentSlot(slot).size(), 4U) << static_cast<int>(slot);
  }
  EXPECT_TRUE(items.GetItemsForEquipmentSlot(ITEM_TYPE::COLLECTABLE).empty())
      << "collectables are no equipment";

  for (std::int32_t id = 1; id <= 6; ++id) EXPECT_TRUE(GameActionListRegistry::GetBlueprint(id)) << id;
  EXPECT_EQ(items.GetItem(ITEM_TYPE::MAIN_WEAPON, 40)->Blueprints[0].Blueprint->BlueprintID(),
            GameActionListRegistry::SWORD_BASIC_ATTACK_BLUEPRINT);
  EXPECT_EQ(items.GetItem(ITEM_TYPE::MAIN_WEAPON, 11)->Blueprints[0].Blueprint->BlueprintID(),
            GameActionListRegistry::SHIELD_BLUEPRINT);
  // Comparing the entry's own id with the one asked for catches entries that are present but in
  // the wrong place.
  for (std::int32_t id = 0; id <= 9; ++id)
    EXPECT_EQ(static_cast<int>(animations.GetAnimationSettings(id)->animationID), id);
  for (std::int32_t id = 0; id <= 14; ++id) {
    EXPECT_EQ(visuals.GetEffectSettings(static_cast<STATUS_EFFECT_ID>(id))->effectID,
              static_cast<STATUS_EFFECT_ID>(id));
  }
  for (std::int32_t id = 0; id <= 4; ++id) {
    EXPECT_EQ(visuals.GetProjectileSettings(static_cast<PROJECTILE_ID>(id))->projectileID,
              static_cast<PROJECTILE_ID>(id));
  }
  EXPECT_TRUE(treasures.GetTreasure(1));
  EXPECT_TRUE(treasures.GetTreasure(2));
  EXPECT_TRUE(sprites.GetMedal(3));
  EXPECT_TRUE(sprites.GetRarityIcon(3, true));

  // The sets gather each kind once, however many challenges use it, so their sizes tell how many
  // kinds the content covers.
  std::set<CHALLENGE_OBJECTIVE> objectives;
  std::set<CHALLENGE_CONDITION> conditions;
  std::set<CHALLENGE_REWARD> rewards;
  for (const auto& [id, challenge] : challenges.ChallengeDictionary()) {
    objectives.insert(challenge->objective.Objective);
    conditions.insert(challenge->condition);
    rewards.insert(challenge->reward.Reward);
    // For an item reward, Value holds the category and Value2 the id, and the pair has to name an
    // existing item.
    if (challenge->reward.Reward == CHALLENGE_REWARD::Item) {
      EXPECT_TRUE(items.GetItem(static_cast<ITEM_TYPE>(challenge->reward.Value), challenge->reward.Value2))
          << id;
    }
  }
  EXPECT_EQ(objectives.size(), 4U) << "every objective kind";
  EXPECT_EQ(conditions.size(), 8U) << "every equipment condition";
  EXPECT_EQ(rewards.size(), 4U) << "every reward kind";
}

TEST_F(ContentSet, IdsAreUniqueAndEveryPictureAndClipExists) {
  const ContentLibrary* content = ContentLibrary::Default();
  ASSERT_NE(content, nullptr);
  // The key is the pair because ids repeat between categories: both HAIR and MAIN_WEAPON have an
  // item 11.
  std::set<std::pair<ITEM_TYPE, std::int32_t>> items;
  for (const auto& list : content->items->Items) {
    for (const auto& item : list->Items)
      EXPECT_TRUE(items.emplace(item->category, item->id).second) << item->itemName;
  }
  std::set<std::int32_t> blueprints;
  for (const auto& b : content->blueprints->Items) EXPECT_TRUE(blueprints.insert(b->id).second) << b->name;
  std::set<std::int32_t> challenges;
  for (const auto& c : content->challenges->items)
    EXPECT_TRUE(challenges.insert(c->challengeID).second) << c->challengeName;

  for (const std::string& name : PicturesNamed(*content)) {
    EXPECT_TRUE(std::filesystem::is_regular_file(kContent / "art" / (name + ".png"))) << name;
  }
  engine::AnimationAssets clips((kContent / "animations").string());
  for (const auto& a : content->animations->items) {
    for (const std::string* clip : {&a->animation, &a->mirroredAnimation}) {
      // Clip may throw for a bad clip; catching it here records one failure and lets the loop go
      // on to the other clips.
      try {
        EXPECT_TRUE(clips.Clip(*clip)) << *clip;
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
  // A blueprint without an animation still compiles, with a warning and its weapon circles at
  // frames 0 to 0, so the load alone would not reveal it.
  for (const auto& b : content->blueprints->Items)
    EXPECT_TRUE(b->animation) << b->name << " has no animation clip";
}

// Bytes the allocator has handed out and not taken back.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

TEST(ContentFiles, LoadingTheWholeSetIsQuick) {
  ContentLibrary::Load(kContent);  // warm the file cache
  // The result of the load above is already released here, so the later difference shows what one
  // library holds.
  const std::size_t before = HeapInUse();
  const auto start = std::chrono::steady_clock::now();
  // content has to stay alive until the heap is read again, or the held size would come out near
  // zero.
  auto content = ContentLibrary::Load(kContent);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double heldKiB = static_cast<double>(HeapInUse() - before) / 1024.0;
  // Recorded as test properties as well as printed, so the figures also reach the XML report and
  // can be compared between runs.
  RecordProperty("load_ms", std::to_string(ms));
  RecordProperty("held_kib", std::to_string(heldKiB));
  std::cout << "content load: " << ms << " ms, holding " << heldKiB << " KiB\n";
  EXPECT_LT(ms, 500.0) << "goal is under 50 ms; this bound only catches a runaway";
}

}  // namespace
}  // namespace Vellgard
