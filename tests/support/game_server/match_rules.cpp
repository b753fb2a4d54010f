/*
 * Plays a match frame by frame: commands move fighters, attacks hit, effects wear off, items are
 * picked up and the map's hazard advances. Movement and the start of attacks are left to each
 * fighter's ServerPlayer body: a command copies the fighter's state into it, executes, and copies
 * the result back, while a callback from the body opens the attack here. Changes are queued as
 * events until TakeEvents collects them. Step expects to be called once for each frame number in
 * turn, since the hazard and the periodic damage act on exact multiples.
 */
#include "match_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/game_settings/content_enums.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_type.h"
#include "game/maps/sector_registry.h"
#include "game/maps/sector_with_collectables.h"
#include "game/network/game_server/collectable_packet.h"
#include "game/player/game_actions/game_action_enums.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/services/collectable_collision_result.h"

namespace testsupport {

using Vellgard::GAME_ACTION_TYPE;
using Vellgard::STATUS_EFFECT_ID;

namespace {

constexpr std::int32_t Id(STATUS_EFFECT_ID id) { return static_cast<std::int32_t>(id); }

// Null stands for an empty slot (id 0), an unknown item or no loaded content; category and id must
// both match. The item stays owned by the content library.
const Vellgard::ItemSettings* Item(Vellgard::ITEM_TYPE category, std::int32_t id) {
  const Vellgard::ContentLibrary* content = Vellgard::ContentLibrary::Default();
  if (content == nullptr || id == 0) return nullptr;
  for (const auto& list : content->items->Items)
    for (const auto& item : list->Items)
      if (item->category == category && item->id == id) return item.get();
  return nullptr;
}

// Squared, so callers compare it with a squared reach and save the root.
float Distance2(engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude(); }

// Heading 0 points along +x and 90 along +y.
engine::Vector2 Forward(float headingDegrees) {
  const float r = headingDegrees * std::numbers::pi_v<float> / 180.0F;
  return {std::cos(r), std::sin(r)};
}

template <class E>
std::int32_t Key(E k) {
  return static_cast<std::int32_t>(k);
}

}  // namespace

float MatchRules::Fighter::Scale() const { return Body ? Body->Scale() : 1.0F; }

// The start counts and the end does not: an effect added at frame 100 for 30 frames holds from 100
// to 129. One booked for a later frame is in the list but not yet active.
bool MatchRules::Fighter::Has(std::int32_t effect, std::int32_t frame) const {
  return std::any_of(Effects.begin(), Effects.end(), [&](const Effect& e) {
    return e.Id == effect && e.StartFrame <= frame && frame < e.EndFrame;
  });
}

// One seed feeds both the spawn points drawn here and the sector registry, which is seeded through
// a static call, so building another MatchRules seeds the registry again.
MatchRules::MatchRules(Vellgard::SCENE_IDS map, std::uint32_t seed) : map_(map), random_(seed) {
  Vellgard::SectorRegistry::SeedRandom(seed);
}

// Keeps to the inner 70% of the island's present radius, so a shrunken island still gets spawns on
// land. The distance is drawn evenly, not by area, which crowds points towards the centre: half
// fall within the inner 35%.
engine::Vector2 MatchRules::SpawnPoint() {
  std::uniform_real_distribution<float> angle(0.0F, 2.0F * std::numbers::pi_v<float>);
  std::uniform_real_distribution<float> radius(0.0F, islandRadius_ * 0.7F);
  const float a = angle(random_);
  const float r = radius(random_);
  return {r * std::cos(a), r * std::sin(a)};
}

MatchRules::Fighter& MatchRules::Join(const std::string& name, const Vellgard::InventoryDbEntry& inventory,
                                      bool bot, std::int32_t frame) {
  Fighter f;
  f.Id = nextId_++;
  f.Name = name;
  f.Bot = bot;
  f.Inventory = inventory;
  f.Position = SpawnPoint();
  f.JoinFrame = frame;
  using Vellgard::ITEM_TYPE;
  // The off hand is looked up among the main weapons too, as both hands share that category.
  const Vellgard::ItemSettings* main = Item(ITEM_TYPE::MAIN_WEAPON, inventory.MainWeapon);
  const Vellgard::ItemSettings* off = Item(ITEM_TYPE::MAIN_WEAPON, inventory.OffHandWeapon);
  const std::int32_t worn[] = {inventory.Helmet, inventory.Torso, inventory.Shoulders, inventory.Amulet};
  const ITEM_TYPE slots[] = {ITEM_TYPE::HELMET, ITEM_TYPE::TORSO, ITEM_TYPE::SHOULDERS, ITEM_TYPE::AMULET};
  std::vector<const Vellgard::ItemSettings*> items = {main, off};
  for (size_t i = 0; i < std::size(slots); ++i) items.push_back(Item(slots[i], worn[i]));
  // Only damage and health modifiers count here. Empty slots and unknown items came back as null
  // and add nothing.
  for (const auto* item : items) {
    if (item == nullptr) continue;
    for (const auto& m : item->statModifiers) {
      if (m.Stat == Vellgard::STAT::DMG) f.DamageBonus += m.Modifier;
      if (m.Stat == Vellgard::STAT::HP) f.MaxHP += m.Modifier;
    }
  }
  // The lower bound keeps negative modifiers from letting a fighter join alive with no health.
  f.MaxHP = std::clamp(f.MaxHP, 1, 1000);
  f.HP = f.MaxHP;
  // The callback keeps the id and looks the fighter up each time, because `f` is a local about to
  // be moved into the list. It also keeps `this`, so the MatchRules must not move while it has
  // fighters.
  const int id = f.Id;
  f.Body = std::make_unique<ServerPlayer>(name, inventory,
                                          [this, id](std::int32_t blueprint) { OnStarted(id, blueprint); });
  f.Body->Controller().SetMapSize(kMapSize);
  // Protects the newcomer: RunHitboxes does no damage to a fighter with this effect.
  AddEffect(f, Id(STATUS_EFFECT_ID::Startup), frame, kStartupFrames);
  fighters_.push_back(std::move(f));
  return fighters_.back();
}

// Queues no event. Ids are not handed out again, so poison left by someone who has gone still
// hurts, but Die finds no killer to reward.
void MatchRules::Leave(int id) {
  std::erase_if(fighters_, [&](const Fighter& f) { return f.Id == id; });
}

MatchRules::Fighter* MatchRules::Find(int id) {
  for (auto& f : fighters_)
    if (f.Id == id) return &f;
  return nullptr;
}

// Leaves the queue empty, so each event is handed over once.
std::vector<MatchRules::Event> MatchRules::TakeEvents() { return std::exchange(events_, {}); }

void MatchRules::Command(int id, const Input& input, std::int32_t frame) {
  auto command = Vellgard::ControllerCommand::Create();
  command->SetQueued(static_cast<std::uint32_t>(frame), frame);
  command->SetFirstExecution(true);
  command->Input().SetMouseDirection({input.Direction.x, input.Direction.y, 0});
  command->Input().SetIsMoving(input.Moving);
  command->Input().SetLeftButton(input.Attack);
  command->Input().SetRightButton(input.Special);
  Command(id, *command, frame);
}

// Ignores unknown and dead fighters. The fighter record is the authority: whatever the body held
// before is overwritten from it, and only position, heading, movement and stamina come back.
void MatchRules::Command(int id, Vellgard::ControllerCommand& command, std::int32_t frame) {
  Fighter* f = Find(id);
  if (f == nullptr || !f->Alive) return;
  // Set before Execute, because the body's callback passes no frame and OnStarted reads it from
  // here.
  commandFrame_ = frame;
  ServerPlayer& body = *f->Body;
  body.Place(f->Position);
  body.SetHeading(f->Heading);
  body.SetStamina(f->Stamina);
  body.SetSize(f->Size);
  // Effects are judged at the server frame the command itself carries, which may differ from
  // `frame`.
  std::vector<STATUS_EFFECT_ID> effects;
  for (const Effect& e : f->Effects)
    if (f->Has(e.Id, command.ServerFrame())) effects.push_back(static_cast<STATUS_EFFECT_ID>(e.Id));
  body.SetMatchEffects(std::move(effects));
  body.Execute(command);
  f->Position = body.Position();
  f->Heading = body.Heading();
  // A fighter who holds the movement input but has no speed counts as standing.
  f->Moving = command.Input().IsMoving() && body.Controller().CurrentSpeed() > 0;
  f->Stamina = body.Stamina();
}

void MatchRules::OnStarted(int id, std::int32_t blueprint) {
  Fighter* f = Find(id);
  if (f == nullptr) return;
  // The step turns the player before its first move; the attack leaves along the heading of
  // the command that started it.
  f->Heading = f->Body->Heading();
  // The position has not been copied back from the body yet, so the attack's origin is where the
  // fighter stood before this command.
  StartBlueprint(*f, blueprint, commandFrame_);
}

// Replaces whatever attack was running, so a fighter has one at a time. An unknown id changes
// nothing and queues no event.
void MatchRules::StartBlueprint(Fighter& f, std::int32_t id, std::int32_t frame) {
  auto blueprint = Vellgard::GameActionListRegistry::GetBlueprint(id);
  if (!blueprint) return;
  // The command step charged the stamina of the attacks it started.
  Attack a;
  a.Blueprint = blueprint;
  a.StartFrame = frame;
  a.Origin = f.Position;
  a.Forward = Forward(f.Heading);
  // The item bonus applies only to blueprints that do damage: 10 with a bonus of 5 gives 15, but 0
  // stays 0. A negative bonus cannot push the result below 0.
  a.Damage = std::max(0, blueprint->Damage() + (blueprint->Damage() > 0 ? f.DamageBonus : 0));
  // The attack lasts as long as its latest action: started at frame 100 with actions ending at 12
  // and 20, it ends at 120.
  for (const auto& action : blueprint->GameActions)
    a.EndFrame = std::max(a.EndFrame, frame + action.EndFrame());
  // Effects are booked at once with their future start; Has keeps them inactive until that frame
  // comes.
  for (const auto& action : blueprint->GameActions) {
    if (action.ActionType() != Key(GAME_ACTION_TYPE::StatusEffect)) continue;
    const auto& ints = action.IntParams();
    auto it = ints.find(Key(Vellgard::STATUS_EFFECT_INTPARAM_TYPES::EFFECT_ID));
    if (it != ints.end())
      AddEffect(f, it->second, frame + action.StartFrame(), action.EndFrame() - action.StartFrame());
  }
  f.Running = std::move(a);
  events_.push_back({EventKind::Started, f.Id, -1, id});
}

// Needs a running attack, which Step checks. The reference to it stays good while victims die,
// because the attacker is never its own victim.
void MatchRules::RunHitboxes(Fighter& attacker, std::int32_t frame) {
  Attack& a = *attacker.Running;
  if (a.Damage <= 0) return;
  // Action frames count from the start of the attack, and both ends are included.
  const std::int32_t at = frame - a.StartFrame;
  const float scale = attacker.Scale();
  const engine::Vector2 forward = Forward(attacker.Heading);
  for (const auto& action : a.Blueprint->GameActions) {
    if (action.ActionType() != Key(GAME_ACTION_TYPE::Hitbox) || at < action.StartFrame() ||
        at > action.EndFrame())
      continue;
    const auto& ints = action.IntParams();
    const auto& floats = action.FloatParams();
    auto type = ints.find(Key(Vellgard::HITBOX_INTPARAM_TYPES::HITBOX_TYPE));
    auto radius = floats.find(Key(Vellgard::HITBOX_FLOATPARAM_TYPES::RADIUS));
    if (type == ints.end() || radius == floats.end()) continue;
    // Hitbox types other than the two below stay centred on the attacker.
    engine::Vector2 centre = attacker.Position;
    const float r = radius->second * scale;
    if (type->second == Key(Vellgard::HITBOX_INTPARAM_VALUES::WEAPON)) {
      // A weapon follows the fighter's present heading and grows with its scale: a shift of 2 at
      // scale 1.5 puts the centre 3 units ahead.
      auto shift = action.VectorParams().find(Key(Vellgard::HITBOX_VECTORPARAM_TYPES::VECTOR_SHIFT));
      if (shift != action.VectorParams().end()) centre = centre + forward * (shift->second.y * scale);
    } else if (type->second == Key(Vellgard::HITBOX_INTPARAM_VALUES::START_TRANSFORM)) {
      // A projectile flies from the origin and heading stored at the start, whatever the attacker
      // does since. Speed is per second at 30 frames: 15 units a second is 5 units after 10
      // frames. Without a speed it stays at the origin.
      auto speed = floats.find(Key(Vellgard::HITBOX_FLOATPARAM_TYPES::SPEED));
      const float v = speed == floats.end() ? 0.0F : speed->second;
      centre = a.Origin + a.Forward * (v * static_cast<float>(at - action.StartFrame()) / 30.0F);
    }
    for (auto& victim : fighters_) {
      if (victim.Id == attacker.Id || !victim.Alive) continue;
      if (std::find(a.Hit.begin(), a.Hit.end(), victim.Id) != a.Hit.end()) continue;
      const float reach = r + victim.Radius();
      if (Distance2(centre, victim.Position) > reach * reach) continue;
      // Noted before the immunity checks, so one attack tries each victim once: a fighter whose
      // invulnerability runs out in mid-swing is not hurt by that same swing.
      a.Hit.push_back(victim.Id);
      if (victim.Has(Id(STATUS_EFFECT_ID::Invulnerability), frame) ||
          victim.Has(Id(STATUS_EFFECT_ID::Startup), frame))
        continue;
      if (a.Blueprint->IsProjectile && victim.Has(Id(STATUS_EFFECT_ID::ProjectileImmunity), frame)) continue;
      using Vellgard::SPECIAL_ITEM_ABILITY;
      const std::int32_t bp = a.Blueprint->BlueprintID();
      // Added before the damage, because a killing blow clears the victim's effects; the other way
      // round, a dead fighter would be left bleeding.
      if (a.Blueprint->SpecialItemAbility == SPECIAL_ITEM_ABILITY::Bleeding)
        AddEffect(victim, Id(STATUS_EFFECT_ID::Bleeding), frame, kEffectFrames, attacker.Id, bp);
      if (a.Blueprint->SpecialItemAbility == SPECIAL_ITEM_ABILITY::Poison)
        AddEffect(victim, Id(STATUS_EFFECT_ID::Poison), frame, kEffectFrames, attacker.Id, bp);
      Damage(victim, attacker.Id, a.Blueprint->BlueprintID(), a.Damage, frame);
    }
  }
}

// An attacker of -1 stands for the surroundings, and nobody is credited. The dead take no damage,
// so a fighter hit twice in one frame dies once.
void MatchRules::Damage(Fighter& victim, int attacker, std::int32_t blueprint, std::int32_t amount,
                        std::int32_t frame) {
  if (!victim.Alive || amount <= 0) return;
  victim.HP = std::max(0, victim.HP - amount);
  events_.push_back({EventKind::Hit, victim.Id, attacker, blueprint});
  if (victim.HP == 0) {
    // Die reads both fields for the reward and the event, so they are set first.
    victim.KilledBy = attacker;
    victim.KillingBlueprint = blueprint;
    Die(victim, frame);
  }
}

void MatchRules::Die(Fighter& victim, std::int32_t frame) {
  victim.Alive = false;
  victim.DeathFrame = frame;
  victim.Moving = false;
  // The old attack and effects go before the death blueprint starts, since that one becomes the
  // running attack and may book effects of its own.
  victim.Running.reset();
  victim.Effects.clear();
  victim.Body->SetAlive(false);
  StartBlueprint(victim, Vellgard::GameActionListRegistry::DEATH_BLUEPRINT, frame);
  if (Fighter* killer = victim.KilledBy >= 0 ? Find(victim.KilledBy) : nullptr) {
    killer->Kills = std::min(killer->Kills + 1, 1023);
    killer->Size = std::min(killer->Size + kKillSize, 255);
    killer->Coins = std::min(killer->Coins + kKillCoins, 127);
    killer->HP = std::min(killer->HP + kKillHeal, killer->MaxHP);
  }
  // Comes last, so listeners see the hit, then the start of the death blueprint, then the kill.
  events_.push_back({EventKind::Killed, victim.Id, victim.KilledBy, victim.KillingBlueprint});
}

// An effect the fighter already has is extended, not doubled: one running to 110, added again at
// 100 for 30 frames, ends at 130, while a shorter one leaves the end alone. Either way the newest
// source takes the credit for later damage, and the first start frame stays.
void MatchRules::AddEffect(Fighter& f, std::int32_t effect, std::int32_t frame, std::int32_t frames,
                           int source, std::int32_t blueprint) {
  for (auto& e : f.Effects) {
    if (e.Id == effect) {
      e.EndFrame = std::max(e.EndFrame, frame + frames);
      e.Source = source;
      e.Blueprint = blueprint;
      events_.push_back({EventKind::EffectsChanged, f.Id});
      return;
    }
  }
  // At most eight are kept; the one added earliest makes room, however long it had left.
  if (f.Effects.size() == 8) f.Effects.erase(f.Effects.begin());
  f.Effects.push_back({effect, frame, frame + frames, source, blueprint});
  events_.push_back({EventKind::EffectsChanged, f.Id});
}

void MatchRules::StepEffects(Fighter& f, std::int32_t frame) {
  const auto before = f.Effects.size();
  std::erase_if(f.Effects, [&](const Effect& e) { return e.EndFrame <= frame; });
  if (f.Effects.size() != before) events_.push_back({EventKind::EffectsChanged, f.Id});
  if (!f.Alive) return;
  // Bleeding and poison hurt every half second, for whoever caused them; the water every
  // third of a second.
  if ((frame - f.JoinFrame) % 15 == 0) {
    // A copy, because Damage may kill the fighter, and Die then clears the list being walked.
    // Remaining entries do nothing to a dead fighter.
    const auto effects = f.Effects;
    for (const Effect& e : effects) {
      const bool hurts = e.Id == Id(STATUS_EFFECT_ID::Bleeding) || e.Id == Id(STATUS_EFFECT_ID::Poison);
      if (hurts && e.StartFrame <= frame) Damage(f, e.Source, e.Blueprint, 2, frame);
    }
  }
  // Checked again, as the poison above may just have killed. Drowning lasts 30 frames and is
  // renewed only once it has lapsed, which spares the clients an event each frame.
  if (f.Alive && f.Position.magnitude() > islandRadius_) {
    if (!f.Has(Id(STATUS_EFFECT_ID::Drowning), frame))
      AddEffect(f, Id(STATUS_EFFECT_ID::Drowning), frame, 30);
    if (frame % 10 == 0) Damage(f, -1, Key(Vellgard::SPECIAL_BLUEPRINT_ID::WATER), 3, frame);
  }
}

// Fills a sector on first request and keeps it, so collected items do not grow back. Items are
// checked against the island's radius at that moment; later sinking does not remove them.
MatchRules::Sector& MatchRules::MutableSector(std::int32_t x, std::int32_t y) {
  for (auto& s : sectors_)
    if (s.X == x && s.Y == y) return s;
  // The game's own generator fills the sector; it sees no island here, so the sea is
  // cleared after it.
  Vellgard::SectorWithCollectables generated;
  generated.Sector = {x, y};
  Vellgard::SectorRegistry::GenerateCollectibles(generated,
                                                 Vellgard::SectorRegistry::MAX_COLLECTABLES_PER_SECTOR);
  Sector s;
  s.X = x;
  s.Y = y;
  for (const auto& c : generated.collectables)
    if (c.Value >= 0 && std::hypot(c.X, c.Y) <= islandRadius_) s.Items.push_back(c);
  sectors_.push_back(std::move(s));
  return sectors_.back();
}

const MatchRules::Sector& MatchRules::SectorAt(std::int32_t x, std::int32_t y) { return MutableSector(x, y); }

// Looks only in the sector under the fighter's centre, so an item across the border is not
// reached.
void MatchRules::PickUp(Fighter& f, std::int32_t frame) {
  Sector& s = MutableSector(Vellgard::Sector::CellOf(f.Position.x), Vellgard::Sector::CellOf(f.Position.y));
  const float reach = f.Radius() + Vellgard::SectorRegistry::COLLECTABLE_SIZE;
  // Walks backwards so that erasing an item does not shift those still to be checked.
  for (size_t i = s.Items.size(); i-- > 0;) {
    const auto& c = s.Items[i];
    if (Distance2({c.X, c.Y}, f.Position) > reach * reach) continue;
    using Kind = Vellgard::CollectableCollisionResult;
    switch (static_cast<Kind>(c.Value)) {
      case Kind::Rune:
        f.Size = std::min(f.Size + 1, 255);
        break;
      case Kind::Food:
        f.HP = std::min(f.HP + 10, f.MaxHP);
        AddEffect(f, Id(STATUS_EFFECT_ID::Digesting), frame, 30);
        break;
      case Kind::Mead:
        f.Stamina = kMaxStamina;
        AddEffect(f, Id(STATUS_EFFECT_ID::Drunk), frame, kEffectFrames);
        break;
      case Kind::Mushrooms:
        AddEffect(f, Id(STATUS_EFFECT_ID::MushroomHigh), frame, kEffectFrames);
        break;
      case Kind::Coin:
        f.Coins = std::min(f.Coins + 1, 127);
        break;
      // Other kinds have no effect but are still taken off the ground.
      default:
        break;
    }
    s.Items.erase(s.Items.begin() + static_cast<std::ptrdiff_t>(i));
    // Changes with every item taken, so whoever remembers the number can tell the contents differ.
    ++s.Version;
    events_.push_back({EventKind::PickedUp, f.Id, -1, 0, s.X, s.Y});
  }
}

// Chases the nearest living fighter within 8 units; otherwise goes for the nearest item in its own
// sector, then for that fighter at any distance, and stands still if there is neither. The goal is
// pulled back to 1 unit inside the shore: on an island of radius 20, (30, 0) becomes (19, 0).
MatchRules::Input MatchRules::BotInput(const Fighter& bot) {
  Input input;
  const Fighter* target = nullptr;
  float best = 1e9F;
  for (const auto& other : fighters_) {
    if (other.Id == bot.Id || !other.Alive) continue;
    const float d = Distance2(other.Position, bot.Position);
    if (d < best) best = d, target = &other;
  }
  engine::Vector2 goal = bot.Position;
  const float engage = 8.0F;
  if (target != nullptr && best < engage * engage) {
    goal = target->Position;
  } else {
    float nearest = 1e9F;
    const Sector& s =
        MutableSector(Vellgard::Sector::CellOf(bot.Position.x), Vellgard::Sector::CellOf(bot.Position.y));
    for (const auto& c : s.Items) {
      const float d = Distance2({c.X, c.Y}, bot.Position);
      if (d < nearest) nearest = d, goal = {c.X, c.Y};
    }
    // An untouched `nearest` means the sector holds no items.
    if (nearest == 1e9F && target != nullptr) goal = target->Position;
  }
  // Stay on the island.
  if (goal.magnitude() > islandRadius_ - 1.0F) goal = goal * ((islandRadius_ - 1.0F) / goal.magnitude());
  const engine::Vector2 to = goal - bot.Position;
  // Within 0.05 of the goal the bot stops, which also avoids dividing by zero.
  if (to.magnitude() > 0.05F) input.Direction = to / to.magnitude();
  input.Moving = to.magnitude() > 0.05F;
  if (target != nullptr) {
    const float reach = bot.Radius() * 2.0F + target->Radius();
    // With both radii at 0.5 the bot strikes from 1.5 units. The aim keeps its direction at a
    // length of 0.05, and the floor of 0.001 covers two fighters on the same spot.
    if (best <= reach * reach) {
      input.Direction = (target->Position - bot.Position) / std::max(0.001F, std::sqrt(best)) * 0.05F;
      input.Attack = bot.Stamina >= Vellgard::GameActionListRegistry::NORMAL_ATTACK_STAMINA_COST;
    }
  }
  return input;
}

void MatchRules::StepHazard(std::int32_t frame) {
  if (map_ == Vellgard::SCENE_IDS::Valhalla) return;
  const std::int32_t inStage = frame % kHazardStageFrames;
  // Rounds up to whole seconds: 31 frames left show 2, 30 show 1.
  hazard_.Countdown = (kHazardStageFrames - inStage + 29) / 30;
  // The stage moves only on the exact boundary frame; frame 0 is left out so that the match opens
  // in its first stage.
  if (inStage != 0 || frame == 0) return;
  // The serpent cycles Waiting, IslandSinking, Attacking; the ship Waiting, Attacking, Ending.
  hazard_.Stage = (hazard_.Stage + 1) % 3;
  if (hazard_.Stage == 0) hazard_.Round = std::min(hazard_.Round + 1, 10);
  // Computed from the full radius, not the present one, so shrinking does not compound: round 0
  // takes 3 units off, round 1 takes 6, and the island never gets below 8.
  if (map_ == Vellgard::SCENE_IDS::Jormungandr && hazard_.Stage == 1)
    islandRadius_ = std::max(8.0F, kIslandRadius - 3.0F * static_cast<float>(hazard_.Round + 1));
}

// Separate passes let all bots move before any hitbox is tested. Within the hitbox pass the list
// order decides: a fighter killed by an earlier one no longer strikes in that frame.
void MatchRules::Step(std::int32_t frame) {
  for (auto& f : fighters_) {
    if (f.Bot && f.Alive) Command(f.Id, botsHeld_ ? Input{} : BotInput(f), frame);
  }
  for (auto& f : fighters_) {
    if (f.Running && f.Alive) RunHitboxes(f, frame);
  }
  const bool shipAttacks = map_ == Vellgard::SCENE_IDS::Naglfar && hazard_.Stage == 1;
  for (auto& f : fighters_) {
    // The attack outlives its end frame by one check, because hitboxes still count on that frame.
    if (f.Running && frame > f.Running->EndFrame) f.Running.reset();
    StepEffects(f, frame);
    if (shipAttacks && f.Alive && f.Position.y > 0 && frame % 60 == 0)
      Damage(f, -1, Key(Vellgard::SPECIAL_BLUEPRINT_ID::BOSS), 5, frame);
    if (!f.Alive) {
      // Only bots come back here, keeping their kills and coins; other fighters stay dead as far
      // as this step goes.
      if (f.Bot && frame - f.DeathFrame >= kBotRespawnFrames) {
        f.Alive = true;
        f.HP = f.MaxHP;
        f.Size = 0;
        f.Stamina = kMaxStamina;
        f.Position = SpawnPoint();
        f.Effects.clear();
        f.Running.reset();
        f.Body->SetAlive(true);
        AddEffect(f, Id(STATUS_EFFECT_ID::Startup), frame, kStartupFrames);
        events_.push_back({EventKind::Respawned, f.Id});
      }
      continue;
    }
    PickUp(f, frame);
  }
  // Last, so that the whole frame is played with one island radius and one stage.
  StepHazard(frame);
}

// Ties keep the list's order, and the dead are ranked too. Fewer than five fighters give a shorter
// list. The pointers lead into the fighter list, so use them before anyone joins or leaves.
std::vector<const MatchRules::Fighter*> MatchRules::TopFive() const {
  std::vector<const Fighter*> ranked;
  for (const auto& f : fighters_) ranked.push_back(&f);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Fighter* a, const Fighter* b) { return a->Kills > b->Kills; });
  if (ranked.size() > 5) ranked.resize(5);
  return ranked;
}

}  // namespace testsupport
