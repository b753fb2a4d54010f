#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/vector2.h"
#include "game/maps/scene_ids.h"
#include "game/network/data_packets/inventory_db_entry.h"
#include "game/network/game_server/collectable_packet.h"
#include "game/player/game_actions/game_action_blueprint.h"
#include "schema/controller_command.h"
#include "server_player.h"

namespace testsupport {

// The decisions of the stand-in game server, without any networking: fighters (players and
// bots) on a round island, their attacks from the content's blueprints, hits, deaths,
// pickups, status effects and the map's hazard. Movement, stamina and the start of attacks
// come from each fighter's ServerPlayer, the client's own command step. The rules are
// written down in README.md beside this file. Frames are the replication layer's 30 a second.
class MatchRules {
 public:
  static constexpr float kMapSize = 28.0F;    // half the side of the walkable square
  static constexpr float kBodyRadius = 0.5F;  // at scale 1
  static constexpr float kIslandRadius = 24.0F;
  static constexpr int kMaxStamina = 100;
  static constexpr int kStartHP = 100;
  static constexpr int kStartupFrames = 60;  // invulnerable after joining
  static constexpr int kBotRespawnFrames = 90;
  static constexpr int kEffectFrames = 150;
  static constexpr int kKillSize = 10;
  static constexpr int kKillCoins = 5;
  static constexpr int kKillHeal = 20;
  static constexpr int kHazardStageFrames = 20 * 30;

  struct Input {
    engine::Vector2 Direction;
    bool Moving = false;
    bool Attack = false;
    bool Special = false;
  };

  struct Effect {
    std::int32_t Id = 0;  // a STATUS_EFFECT_ID
    std::int32_t StartFrame = 0;
    std::int32_t EndFrame = 0;
    int Source = -1;  // the fighter whose hit caused it
    std::int32_t Blueprint = 0;
  };

  struct Attack {
    std::shared_ptr<const Vellgard::GameActionBlueprint> Blueprint;
    std::int32_t StartFrame = 0;
    std::int32_t EndFrame = 0;
    engine::Vector2 Origin;   // where a thrown hitbox leaves from
    engine::Vector2 Forward;  // unit heading at the start
    std::int32_t Damage = 0;
    std::vector<int> Hit;  // fighters this attack has already hurt
  };

  struct Fighter {
    int Id = 0;
    std::string Name;
    bool Bot = false;
    bool Alive = true;
    engine::Vector2 Position;
    float Heading = 0;  // degrees in [0, 360)
    bool Moving = false;
    std::int32_t HP = kStartHP;
    std::int32_t MaxHP = kStartHP;
    std::int32_t Size = 0;
    std::int32_t Stamina = kMaxStamina;
    std::int32_t Kills = 0;
    std::int32_t Coins = 0;
    Vellgard::InventoryDbEntry Inventory;
    std::int32_t DamageBonus = 0;
    std::optional<Attack> Running;
    std::vector<Effect> Effects;
    std::int32_t JoinFrame = 0;
    std::int32_t DeathFrame = -1;
    // Who and what killed it: a fighter id (-1 for the map) and a blueprint id, negative for
    // the map's causes.
    int KilledBy = -1;
    std::int32_t KillingBlueprint = 0;
    // Steps the fighter's commands. Position, Heading and Stamina above are the match's
    // record: handed to the body before each command and read back after it.
    std::unique_ptr<ServerPlayer> Body;

    // The body's scale from the size's level, as the client draws and steps the player.
    float Scale() const;
    float Radius() const { return kBodyRadius * Scale(); }
    bool Has(std::int32_t effect, std::int32_t frame) const;
  };

  enum class EventKind {
    Started,   // Fighter started Blueprint (by its command, or the server's death blueprint)
    Hit,       // Other hit Fighter
    Killed,    // Other (or -1) killed Fighter
    PickedUp,  // Fighter picked up a collectable in sector (X, Y)
    Respawned,
    EffectsChanged,
  };
  struct Event {
    EventKind Kind;
    int Fighter = 0;
    int Other = -1;
    std::int32_t Blueprint = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
  };

  struct Sector {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    int Version = 0;
    std::vector<Vellgard::CollectablePacket> Items;
  };

  struct Hazard {
    std::int32_t Stage = 0;
    std::int32_t Round = 0;
    std::int32_t Countdown = 0;
  };

  MatchRules(Vellgard::SCENE_IDS map, std::uint32_t seed);

  Vellgard::SCENE_IDS Map() const { return map_; }
  Fighter& Join(const std::string& name, const Vellgard::InventoryDbEntry& inventory, bool bot,
                std::int32_t frame);
  void Leave(int id);
  Fighter* Find(int id);
  const std::vector<Fighter>& Fighters() const { return fighters_; }

  // One command of a fighter through its command step: moves it and starts an attack when a
  // button asks for one and the step allows it.
  void Command(int id, const Input& input, std::int32_t frame);
  // `frame` is the server's frame the command runs in, which trails the command's own frame by
  // the de-jitter delay: the attacks it starts are timed from it, as the hits are.
  void Command(int id, Vellgard::ControllerCommand& command, std::int32_t frame);
  // The rest of the frame: bots decide and move, hitboxes hurt, the dead die, the map acts.
  void Step(std::int32_t frame);
  std::vector<Event> TakeEvents();
  // Held bots stand still and do not attack, so a test can act without them in the way.
  void HoldBots(bool hold) { botsHeld_ = hold; }

  // The sector of a cell (Sector::CellOf), generated on first use.
  const Sector& SectorAt(std::int32_t x, std::int32_t y);
  // The island's radius now; it shrinks while the serpent floods it.
  float IslandRadius() const { return islandRadius_; }
  const Hazard& HazardState() const { return hazard_; }
  // Names and kills of the five best, best first.
  std::vector<const Fighter*> TopFive() const;

 private:
  Input BotInput(const Fighter& bot);
  void OnStarted(int id, std::int32_t blueprint);
  void StartBlueprint(Fighter& f, std::int32_t blueprint, std::int32_t frame);
  void RunHitboxes(Fighter& attacker, std::int32_t frame);
  void Damage(Fighter& victim, int attacker, std::int32_t blueprint, std::int32_t amount, std::int32_t frame);
  void Die(Fighter& victim, std::int32_t frame);
  void PickUp(Fighter& f, std::int32_t frame);
  void AddEffect(Fighter& f, std::int32_t effect, std::int32_t frame, std::int32_t frames, int source = -1,
                 std::int32_t blueprint = 0);
  void StepEffects(Fighter& f, std::int32_t frame);
  void StepHazard(std::int32_t frame);
  Sector& MutableSector(std::int32_t x, std::int32_t y);
  engine::Vector2 SpawnPoint();

  Vellgard::SCENE_IDS map_;
  std::mt19937 random_;
  std::vector<Fighter> fighters_;
  std::deque<Sector> sectors_;  // a deque, so that references to a sector outlive new ones
  std::vector<Event> events_;
  int nextId_ = 1;
  float islandRadius_ = kIslandRadius;
  Hazard hazard_;
  bool botsHeld_ = false;
  std::int32_t commandFrame_ = 0;  // the server frame of the command being run
};

}  // namespace testsupport
