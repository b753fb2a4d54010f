/*
 * Loads the game's content from seven JSON files into typed, shared lists, and stops at the first
 * fault with a ContentException. The reading functions go through ReadFile, which wraps the top
 * object in a ContentReader and afterwards refuses keys that were not read. Load fixes the order:
 * blueprints point to animations and projectiles, and items point to blueprints, so the lists
 * pointed to must be stored first. Such references become shared pointers to the entries
 * themselves. Default keeps one loaded library, or the fact that loading failed, until Forget or
 * SetFolder clears it.
 */
#include "game/game_settings/content_library.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "base/slog/log.h"
#include "game/game_settings/content_reader.h"
#include "platform/config.h"
#include "tessel/utils/date_time.h"

namespace Vellgard {
namespace {

// Frames of actions count network frames from the blueprint's start; 30 seconds is plenty.
constexpr std::int32_t kMaxFrame = 900;
// The replicated ranges of blueprint and item ids.
constexpr std::int32_t kMaxBlueprintID = 255;
constexpr std::int32_t kMaxCosmeticID = 20;
constexpr std::int32_t kMaxWeaponID = 100;
constexpr std::int32_t kMaxCollectableID = 4;
// Ceiling for prices, loot and rewards. It leaves room for the factor 20 of
// CompleteItem::GetItemValue: 100,000,000 coins give 2,000,000,000, still below the int32 limit of
// 2,147,483,647.
constexpr std::int32_t kMaxAmount = 100000000;

// A parsed file with the label that error messages start with: the folder's last part plus the
// file name, such as "content/items.json". A folder path that ends in a slash has an empty last
// part, so the label is then just "items.json".
struct File {
  std::string label;
  nlohmann::json json;
};

File Read(const std::filesystem::path& folder, const char* name) {
  File file{(folder.filename() / name).generic_string(), {}};
  std::ifstream in(folder / name, std::ios::binary);
  if (!in) throw ContentException(file.label + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // The parser's own exception is turned into a ContentException because that is the type Default
  // catches; a json exception would pass straight through it.
  try {
    file.json = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentException(file.label + ": does not parse: " + e.what());
  }
  if (!file.json.is_object()) throw ContentException(file.label + ": expected an object");
  return file;
}

// Reads a file's top object with `read`, then refuses keys that nothing read.
void ReadFile(const std::filesystem::path& folder, const char* name,
              const std::function<void(ContentReader& top)>& read) {
  const File file = Read(folder, name);
  // The top reader has no path and calls its entry "file", so a stray key is reported as:
  // content/items.json: file: field "x": unknown field. Done has to follow read, since it compares
  // the object's keys with those asked for so far.
  ContentReader top(file.label, "file", file.json);
  read(top);
  top.Done();
}

// Reads the list `key`, one reader per entry, labelled "<what> #<i>" until the entry names itself.
void ReadEntries(ContentReader& top, std::string_view key, std::string_view what,
                 const std::function<void(ContentReader& entry)>& each) {
  top.Array(key, [&](ContentReader& entry, std::size_t i) {
    // The index counts from 0 and serves until the entry's id is known. A third blueprint with a
    // bad id is reported as "blueprint #2"; once the id is read, later faults name it, which is
    // why callers read the id first.
    entry.SetEntry(std::string(what) + " #" + std::to_string(i));
    each(entry);
  });
}

// Reads the frame span shared by animations, hitboxes and other actions. Both ends default to 0
// and may be equal, but a startFrame of 10 without an endFrame fails, because 0 is less than 10.
void ReadFrames(ContentReader& r, ActionSettings& action) {
  action.startFrame = r.Int("startFrame", 0, 0, kMaxFrame);
  action.endFrame = r.Int("endFrame", 0, 0, kMaxFrame);
  if (action.endFrame < action.startFrame) r.Fail("endFrame", "ends before startFrame");
}

std::shared_ptr<const AnimationListSettings> ReadAnimations(const std::filesystem::path& folder) {
  auto list = std::make_shared<AnimationListSettings>();
  ReadFile(folder, ContentLibrary::ANIMATIONS_FILE, [&](ContentReader& top) {
    ReadEntries(top, "animations", "animation", [&](ContentReader& r) {
      auto a = std::make_shared<AnimationSettings>();
      a->animationID = r.Enum<ANIMATION_ID>("animationID", std::nullopt);
      r.SetEntry("animation " + EnumExt::NameOf(a->animationID));
      ReadFrames(r, *a);
      a->animation = r.Name("animation");
      a->mirroredAnimation = r.Name("mirroredAnimation");
      list->items.push_back(std::move(a));
    });
  });
  return list;
}

// Fills two lists from one file. They are stored in content after the whole file has been read, so
// a fault leaves content as it was. This has to run before ReadBlueprints, whose VisualEffect
// actions look up content.projectiles.
void ReadVisualEffects(const std::filesystem::path& folder, ContentLibrary& content) {
  auto effects = std::make_shared<VisualEffectListSettings>();
  auto projectiles = std::make_shared<ProjectileListSettings>();
  ReadFile(folder, ContentLibrary::VISUAL_EFFECTS_FILE, [&](ContentReader& top) {
    ReadEntries(top, "visualEffects", "visual effect", [&](ContentReader& r) {
      auto e = std::make_shared<VisualEffectSettings>();
      e->effectID = r.Enum<STATUS_EFFECT_ID>("effectID", std::nullopt);
      r.SetEntry("visual effect " + EnumExt::NameOf(e->effectID));
      e->color = r.Color("color", ui::Color::White());
      e->backgroundColor = r.Color("backgroundColor", ui::Color::White());
      e->sprite = r.Name("sprite");
      effects->items.push_back(std::move(e));
    });
    ReadEntries(top, "projectiles", "projectile", [&](ContentReader& r) {
      auto p = std::make_shared<ProjectileSettings>();
      p->projectileID = r.Enum<PROJECTILE_ID>("projectileID", std::nullopt);
      r.SetEntry("projectile " + EnumExt::NameOf(p->projectileID));
      p->sprite = r.Name("sprite");
      projectiles->items.push_back(std::move(p));
    });
  });
  content.visualEffects = std::move(effects);
  content.projectiles = std::move(projectiles);
}

// The first entry of `list` with that id; a missing one fails the field `key`.
template <class List, class Key, class IdOf>
std::remove_cvref_t<typename List::value_type> Resolve(ContentReader& r, std::string_view key,
                                                       const List& list, Key id, IdOf idOf,
                                                       const std::string& what) {
  // A linear search in file order, so with duplicate ids the earlier entry wins. The returned
  // pointer shares the entry with the list instead of copying it.
  for (const auto& item : list) {
    if (idOf(*item) == id) return item;
  }
  // Fail always throws, so the function needs no return value here. The text reads, for example,
  // "no projectile Arrow in visual_effects.json".
  r.Fail(key, "no " + what);
}

// Reads one entry of otherActions, whose kind decides the type built and the fields allowed.
// Fields of another kind are not asked for, so the Done call in ContentReader::Array refuses them:
// a "radius" in a Movement entry is an unknown field.
std::shared_ptr<const ActionSettings> ReadOtherAction(ContentReader& r, const ContentLibrary& content) {
  const std::string kind = r.String("kind", std::nullopt);
  if (kind == "Movement") {
    auto m = std::make_shared<MovementSettings>();
    ReadFrames(r, *m);
    m->speedModifier = r.Float("speedModifier", 1.0f, 0.0f, 10.0f);
    return m;
  }
  if (kind == "VisualEffect") {
    auto v = std::make_shared<BlueprintVisualEffectSettings>();
    ReadFrames(r, *v);
    v->radius = r.Float("radius", 0.0f, 0.0f, 100.0f);
    v->speed = r.Float("speed", 0.0f, 0.0f, 1000.0f);
    v->rollingSpeed = r.Float("rollingSpeed", 0.0f, -10000.0f, 10000.0f);
    const PROJECTILE_ID id = r.Enum<PROJECTILE_ID>("projectile", std::nullopt);
    // The enum check above proves that the name exists; this lookup proves that the content also
    // defines it. The blueprint then carries the projectile's settings directly.
    v->projectile = Resolve(
        r, "projectile", content.projectiles->items, id,
        [](const ProjectileSettings& p) { return p.projectileID; },
        "projectile " + EnumExt::NameOf(id) + " in " + ContentLibrary::VISUAL_EFFECTS_FILE);
    return v;
  }
  if (kind == "StatusEffect") {
    auto s = std::make_shared<StatusEffectSettings>();
    ReadFrames(r, *s);
    s->effectID = r.Enum<STATUS_EFFECT_ID>("effectID", std::nullopt);
    s->effectType = r.Enum<STATUS_EFFECT_SUBTYPES>("effectType", STATUS_EFFECT_SUBTYPES::WITH_START_N_END);
    return s;
  }
  if (kind == "Event") {
    auto e = std::make_shared<EventSettings>();
    ReadFrames(r, *e);
    e->eventID = r.Enum<BLUEPRINT_EVENT_ID>("eventID", std::nullopt);
    return e;
  }
  r.Fail("kind", "\"" + kind + "\" is none of Movement, VisualEffect, StatusEffect, Event");
}

std::shared_ptr<const BlueprintListSettings> ReadBlueprints(const std::filesystem::path& folder,
                                                            const ContentLibrary& content) {
  auto list = std::make_shared<BlueprintListSettings>();
  ReadFile(folder, ContentLibrary::BLUEPRINTS_FILE, [&](ContentReader& top) {
    ReadEntries(top, "blueprints", "blueprint", [&](ContentReader& r) {
      auto b = std::make_shared<BlueprintSettings>();
      // Ids start at 1 because BlueprintRef takes 0 to mean that an item has no blueprint.
      b->id = r.Int("id", std::nullopt, 1, kMaxBlueprintID);
      r.SetEntry("blueprint " + std::to_string(b->id));
      b->name = r.String("name", std::nullopt);
      // String accepts a text of length zero when the field is present, so a required name needs
      // this extra check.
      if (b->name.empty()) r.Fail("name", "empty");
      b->isInstanceBlueprint = r.Bool("isInstanceBlueprint", false);
      b->interruptible = r.Bool("interruptible", true);
      b->oneInstanceOnly = r.Bool("oneInstanceOnly", false);
      b->damage = r.Int("damage", 0, 0, 1000);
      b->staminaCost = r.Int("staminaCost", 30, 0, 1000);
      // Without an animation the blueprint compiles with a warning and frames (0, 0).
      if (!r.String("animation", std::string()).empty()) {
        // The field is read a second time on purpose. The first read, as plain text, treats an
        // absent and an empty animation alike; this one has no fallback and turns the text into an
        // id.
        const ANIMATION_ID id = r.Enum<ANIMATION_ID>("animation", std::nullopt);
        b->animation = Resolve(
            r, "animation", content.animations->items, id,
            [](const AnimationSettings& a) { return a.animationID; },
            "animation " + EnumExt::NameOf(id) + " in " + ContentLibrary::ANIMATIONS_FILE);
      }
      b->inputAction = r.Enum<INPUT_ACTION>("inputAction", INPUT_ACTION::Unset);
      b->sound = r.Enum<SOUND_ID>("sound", SOUND_ID::Sword);
      // The whole object is optional. When it is absent the lambda does not run and b->hitboxes
      // keeps its initial value, so code using a blueprint cannot assume it was filled in here.
      r.Object("hitboxes", [&](ContentReader& h) {
        auto hitboxes = std::make_shared<BlueprintHitboxSettings>();
        ReadFrames(h, *hitboxes);
        hitboxes->hitboxType = h.Enum<HITBOX_INTPARAM_VALUES>("hitboxType", HITBOX_INTPARAM_VALUES::WEAPON);
        hitboxes->speed = h.Float("speed", 0.0f, 0.0f, 1000.0f);
        hitboxes->radius = h.Float("radius", 0.0f, 0.0f, 100.0f);
        hitboxes->StartPoint = h.Float("startPoint", -1.0f, -1.0f, 100.0f);
        hitboxes->EndPoint = h.Float("endPoint", -1.0f, -1.0f, 100.0f);
        h.Array("hitboxes", [&](ContentReader& c, std::size_t) {
          // Size and Shift are both required. Braced initialisers are evaluated from left to
          // right, so the values match the order of the struct's fields and a bad Size is reported
          // before a bad Shift.
          hitboxes->hitboxes.push_back(
              {c.Float("Size", std::nullopt, 0.0f, 100.0f), c.Float("Shift", std::nullopt, -100.0f, 100.0f)});
        });
        b->hitboxes = std::move(hitboxes);
      });
      r.Array("otherActions",
              [&](ContentReader& a, std::size_t) { b->otherActions.push_back(ReadOtherAction(a, content)); });
      b->soundOnStarted = r.Name("soundOnStarted");
      b->specialItemAbility = r.Enum<SPECIAL_ITEM_ABILITY>("specialItemAbility", SPECIAL_ITEM_ABILITY::None);
      b->textOnStarted = r.String("textOnStarted", std::string());
      list->Items.push_back(std::move(b));
    });
  });
  return list;
}

// Gives the highest id for a category. Categories not listed fall into the default and get the
// cosmetic range, so a new one with more than 20 as its top id needs its own case.
std::int32_t MaxItemID(ITEM_TYPE category) {
  switch (category) {
    case ITEM_TYPE::MAIN_WEAPON:
    case ITEM_TYPE::OFF_HAND_WEAPON:
      return kMaxWeaponID;
    case ITEM_TYPE::COLLECTABLE:
      return kMaxCollectableID;
    default:
      return kMaxCosmeticID;
  }
}

std::shared_ptr<const BlueprintSettings> BlueprintRef(ContentReader& r, std::string_view key,
                                                      const ContentLibrary& content) {
  const std::int32_t id = r.Int(key, 0, 0, kMaxBlueprintID);
  // An absent field and an explicit 0 both give a null pointer. A nonzero id has to exist in the
  // blueprints already loaded, or the item fails.
  if (id == 0) return nullptr;
  return Resolve(
      r, key, content.blueprints->Items, id, [](const BlueprintSettings& b) { return b.id; },
      "blueprint " + std::to_string(id) + " in " + ContentLibrary::BLUEPRINTS_FILE);
}

std::shared_ptr<const AllItemSettings> ReadItems(const std::filesystem::path& folder,
                                                 const ContentLibrary& content) {
  auto all = std::make_shared<AllItemSettings>();
  ReadFile(folder, ContentLibrary::ITEMS_FILE, [&](ContentReader& top) {
    ReadEntries(top, "itemLists", "item list", [&](ContentReader& l) {
      auto list = std::make_shared<ItemListSettings>();
      list->name = l.String("name", std::nullopt);
      l.SetEntry("item list " + list->name);
      l.Array("items", [&](ContentReader& r, std::size_t) {
        auto item = std::make_shared<ItemSettings>();
        item->category = r.Enum<ITEM_TYPE>("category", std::nullopt);
        // This check comes before the id is read because MaxItemID chooses the id range from the
        // category: id 50 is accepted for a MAIN_WEAPON but refused for a COLLECTABLE, which ends
        // at 4.
        if (item->category == ITEM_TYPE::Unset || item->category == ITEM_TYPE::OFF_HAND_WEAPON) {
          r.Fail("category",
                 "an item's category is a slot other than Unset; weapons of both hands are MAIN_WEAPON");
        }
        item->id = r.Int("id", std::nullopt, 0, MaxItemID(item->category));
        r.SetEntry("item " + EnumExt::NameOf(item->category) + " " + std::to_string(item->id));
        item->weaponSubCategory = r.Enum<WEAPON_SUB_TYPE>("weaponSubCategory", WEAPON_SUB_TYPE::Unset);
        item->weaponType = r.Enum<WEAPON_TYPE>("weaponType", WEAPON_TYPE::None);
        item->itemName = r.String("itemName", std::nullopt);
        item->description = r.String("description", std::nullopt);
        item->sprite = r.Name("sprite");
        item->uiSprite = r.Name("uiSprite");
        item->attackBlueprint = BlueprintRef(r, "attackBlueprint", content);
        item->specialAbilityBlueprint = BlueprintRef(r, "specialAbilityBlueprint", content);
        r.Array("statModifiers", [&](ContentReader& m, std::size_t) {
          item->statModifiers.push_back(
              {m.Enum<STAT>("Stat", std::nullopt), m.Int("Modifier", std::nullopt, -1000, 1000)});
        });
        r.Array("requirements", [&](ContentReader& q, std::size_t) {
          // The kind and amount are stored as listed, without merging repeated kinds. CompleteItem
          // later walks this list to work out prices and the item's value.
          item->requirements.push_back({q.Enum<REQUIREMENT>("Requirement", std::nullopt),
                                        q.Int("Value", std::nullopt, 0, kMaxAmount)});
        });
        item->specialItemAbility =
            r.Enum<SPECIAL_ITEM_ABILITY>("specialItemAbility", SPECIAL_ITEM_ABILITY::None);
        item->rarity = r.Int("rarity", std::nullopt, 0, 3);
        item->showUntil = r.String("showUntil", std::string());
        // The date is parsed just to check it; the item keeps the original text. An empty text
        // skips the check and means that no date was given.
        if (!item->showUntil.empty() && !Tessel::Utils::DateTime::TryParseRoundTrip(item->showUntil)) {
          r.Fail("showUntil",
                 "\"" + item->showUntil + "\" is no round-trip date such as 2027-01-31T00:00:00.0000000Z");
        }
        item->order = r.Int("order", 0);
        list->Items.push_back(std::move(item));
      });
      all->Items.push_back(std::move(list));
    });
  });
  return all;
}

// Unlike the other files, this one is a single object instead of a list of entries, so the top
// reader itself is labelled "sprites" and its fields are read directly.
std::shared_ptr<const SpriteSettings> ReadSprites(const std::filesystem::path& folder) {
  auto sprites = std::make_shared<SpriteSettings>();
  ReadFile(folder, ContentLibrary::SPRITES_FILE, [&](ContentReader& r) {
    r.SetEntry("sprites");
    // Reads a list of picture names into out. A count of 0 accepts any length, including an absent
    // list, as for medals; otherwise the length must match exactly.
    auto names = [&](std::string_view key, std::vector<std::string>& out, std::size_t count) {
      r.ValueArray(key, [&](const nlohmann::json& value, std::size_t) {
        if (!value.is_string()) r.Fail(key, "expected picture names");
        out.push_back(value.get<std::string>());
      });
      // Checked after the loop because ValueArray treats an absent key as nothing to do. With a
      // count of 3, a missing list leaves out empty and fails here.
      if (count != 0 && out.size() != count)
        r.Fail(key, "expected " + std::to_string(count) + " entries, one per rarity");
    };
    sprites->undiscoveredMaterial = r.Name("undiscoveredMaterial");
    names("rarityIcons", sprites->rarityIcons, 3);
    sprites->undiscoveredSlot = r.Name("undiscoveredSlot");
    names("rarityRibbons", sprites->rarityRibbons, 3);
    sprites->undiscoveredRibbon = r.Name("undiscoveredRibbon");
    r.ValueArray("rarityColors", [&](const nlohmann::json& value, std::size_t) {
      // A value that is not text becomes an empty optional, so wrong types and malformed colours
      // end in the same message. Testing is_string first keeps get from throwing the json
      // library's own exception.
      std::optional<ui::Color> color =
          value.is_string() ? ui::Color::FromHex(value.get<std::string>()) : std::nullopt;
      if (!color) r.Fail("rarityColors", "expected colours \"#RRGGBB\" or \"#RRGGBBAA\"");
      sprites->rarityColors.push_back(*color);
    });
    if (sprites->rarityColors.size() != 3) r.Fail("rarityColors", "expected 3 entries, one per rarity");
    names("medals", sprites->medals, 0);
  });
  return sprites;
}

std::shared_ptr<const ChallengeListSettings> ReadChallenges(const std::filesystem::path& folder) {
  auto list = std::make_shared<ChallengeListSettings>();
  ReadFile(folder, ContentLibrary::CHALLENGES_FILE, [&](ContentReader& top) {
    ReadEntries(top, "challenges", "challenge", [&](ContentReader& r) {
      auto c = std::make_shared<ChallengeSettings>();
      c->challengeID = r.Int("challengeID", std::nullopt, 1, std::numeric_limits<std::int32_t>::max());
      r.SetEntry("challenge " + std::to_string(c->challengeID));
      c->challengeName = r.String("challengeName", std::nullopt);
      c->difficulty = r.Int("difficulty", 0);
      c->rarity = r.Enum<ITEM_RARITY>("rarity", ITEM_RARITY::Common);
      c->sprite = r.Name("sprite");
      c->description = r.String("description", std::nullopt);
      c->map = r.Enum<SCENE_IDS>("map", SCENE_IDS::Unset);
      // At least 1 and at most 30 days in seconds: 30 * 24 * 3600 = 2,592,000.
      c->timeForCompletion = r.Int("timeForCompletion", std::nullopt, 1, 30 * 24 * 3600);
      r.Object("objective", [&](ContentReader& o) {
        c->objective.Objective = o.Enum<CHALLENGE_OBJECTIVE>("Objective", std::nullopt);
        c->objective.Value = o.Int("Value", std::nullopt, 0, kMaxAmount);
      });
      // Object skips its lambda when the key is absent, so this check is what makes the objective
      // mandatory. It catches a missing object as well as one that names Unset.
      if (c->objective.Objective == CHALLENGE_OBJECTIVE::Unset) r.Fail("objective", "missing or Unset");
      r.ValueArray("requiredGameEvents", [&](const nlohmann::json& value, std::size_t) {
        // The order of the two tests matters: get on a value that is not text would throw the json
        // library's exception, which Default does not catch. Checking the name here also means
        // ForName below is called with known names.
        if (!value.is_string() || !EnumExt::Has<GAME_EVENT_ID>(value.get<std::string>())) {
          r.Fail("requiredGameEvents", "expected GAME_EVENT_ID names");
        }
        c->requiredGameEvents.push_back(EnumExt::ForName<GAME_EVENT_ID>(value.get<std::string>()));
      });
      // This rule spans two fields, so it has to wait until both the objective and the event list
      // are read. Other objectives may leave the list out.
      if (c->objective.Objective == CHALLENGE_OBJECTIVE::GameEvent && c->requiredGameEvents.empty()) {
        r.Fail("requiredGameEvents", "a GameEvent objective needs at least one event");
      }
      r.Object("reward", [&](ContentReader& w) {
        c->reward.Reward = w.Enum<CHALLENGE_REWARD>("Reward", std::nullopt);
        c->reward.Value = w.Int("Value", 0, 0, kMaxAmount);
        // Value2 is held to the weapon id range, 0 to 100, while Value may go up to kMaxAmount.
        c->reward.Value2 = w.Int("Value2", 0, 0, kMaxWeaponID);
      });
      c->condition = r.Enum<CHALLENGE_CONDITION>("condition", CHALLENGE_CONDITION::None);
      list->items.push_back(std::move(c));
    });
  });
  return list;
}

std::shared_ptr<const TreasureListSettings> ReadTreasures(const std::filesystem::path& folder) {
  auto list = std::make_shared<TreasureListSettings>();
  ReadFile(folder, ContentLibrary::TREASURES_FILE, [&](ContentReader& top) {
    ReadEntries(top, "treasures", "treasure", [&](ContentReader& r) {
      auto t = std::make_shared<TreasureSettings>();
      t->treasureID = r.Int("treasureID", std::nullopt, 1, std::numeric_limits<std::int32_t>::max());
      r.SetEntry("treasure " + std::to_string(t->treasureID));
      t->chestTemplate = r.Name("chestTemplate");
      t->treasureName = r.String("treasureName", std::nullopt);
      t->cost = r.Int("cost", 1, 0, kMaxAmount);
      // Reads a Min and Max pair for both coin and item loot. Equal ends are allowed and give a
      // fixed amount. It fails through the nested reader, so the message carries the full path,
      // such as itemLoot[1].Max.
      auto range = [&](ContentReader& m, std::int32_t& min, std::int32_t& max) {
        min = m.Int("Min", std::nullopt, 0, kMaxAmount);
        max = m.Int("Max", std::nullopt, 0, kMaxAmount);
        if (max < min) m.Fail("Max", "below Min");
      };
      r.Object("coinLoot", [&](ContentReader& m) { range(m, t->coinLoot.Min, t->coinLoot.Max); });
      r.Array("itemLoot", [&](ContentReader& m, std::size_t) {
        TreasureItemLoot loot;
        loot.Rarity = m.Enum<ITEM_RARITY>("Rarity", std::nullopt);
        range(m, loot.Min, loot.Max);
        t->itemLoot.push_back(loot);
      });
      t->shopTemplate = r.Name("shopTemplate");
      t->ribbonSprite = r.Name("ribbonSprite");
      t->slotSprite = r.Name("slotSprite");
      list->items.push_back(std::move(t));
    });
  });
  return list;
}

}  // namespace

// Returns a complete library or throws; a partly filled one is released when an exception leaves
// the function. Moving ReadBlueprints before the animations or projectiles, or ReadItems before
// the blueprints, would dereference a list that is still null.
std::shared_ptr<const ContentLibrary> ContentLibrary::Load(const std::filesystem::path& folder) {
  auto content = std::make_shared<ContentLibrary>();
  content->animations = ReadAnimations(folder);
  ReadVisualEffects(folder, *content);
  content->blueprints = ReadBlueprints(folder, *content);
  content->items = ReadItems(folder, *content);
  content->sprites = ReadSprites(folder);
  content->challenges = ReadChallenges(folder);
  content->treasures = ReadTreasures(folder);
  return content;
}

// Forgetting the loaded files makes the next Default read from the new folder. An empty path goes
// back to the configured content folder.
void ContentLibrary::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  Forget();
}

std::filesystem::path ContentLibrary::Folder() {
  // The content folder, never the configuration's: VELLGARD_CONFIG may name a file anywhere.
  return folder_.empty() ? platform::Config::ContentFolder() : folder_;
}

// Loads on the first call and returns the same object afterwards. The raw pointer is owned by
// default_, so it must not be kept across Forget or SetFolder; a list can be kept by copying its
// shared pointer.
const ContentLibrary* ContentLibrary::Default() {
  if (!default_ && !failed_) {
    try {
      default_ = Load(Folder());
    } catch (const ContentException& e) {
      // Remembering the failure stops later calls from reading the files and logging again. They
      // return null until Forget clears the flag, even if the files have been corrected meanwhile.
      failed_ = true;
      Log::Fatal("Content did not load: " + e.Message(), LogCategory::ASSET_DATA);
    }
  }
  return default_.get();
}

// Both members are reset together: clearing default_ alone would leave an earlier failure in
// force, and Default would not try again.
void ContentLibrary::Forget() {
  default_.reset();
  failed_ = false;
}

}  // namespace Vellgard
