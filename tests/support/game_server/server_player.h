#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vector2.h"
#include "game/game_settings/content_enums.h"
#include "game/network/data_packets/inventory_db_entry.h"
#include "game/player/player_controller.h"
#include "schema/controller_command.h"
#include "schema/replication_state.h"

namespace Vellgard {
class PlayerActiveInventory;
class PlayerActiveStats;
class PlayerReferences;
class StatusEffectManager;
class TemporaryObjectManager;
}  // namespace Vellgard

namespace testsupport {

// The server's copy of a fighter's player object: the client's own controller with the
// simulation parts its command step needs (stats on a state of its own, the worn items, the
// status effects and temporary objects of its running actions) and no displays. The server
// steps it with the commands it receives, or makes for a bot, and reads position, heading,
// stamina and the blueprints it started from it.
class ServerPlayer {
 public:
  // Called with the blueprint of each attack the step starts, while the step runs (the match
  // times it from the frame it runs the command in).
  using StartedCallback = std::function<void(std::int32_t blueprint)>;

  ServerPlayer(const std::string& name, const Vellgard::InventoryDbEntry& outfit, StartedCallback started);
  ~ServerPlayer();
  ServerPlayer(const ServerPlayer&) = delete;
  ServerPlayer& operator=(const ServerPlayer&) = delete;

  // Runs one command through the step, which leaves its result in the command.
  void Execute(Vellgard::ControllerCommand& command);

  engine::Vector2 Position() const;
  // Where the main weapon's holder is, in the hand the body's animation swings.
  engine::Vector2 WeaponPosition() const;
  void Place(engine::Vector2 position);
  // Degrees in [0, 360), as the step turns the simulation root.
  float Heading() const;
  void SetHeading(float degrees);
  std::int32_t Stamina() const;
  void SetStamina(std::int32_t value);
  // The effects the match has put on the fighter (pickups, hits, water), which the step sees
  // beside those of its own running actions: Drunk stops stamina from coming back.
  void SetMatchEffects(std::vector<Vellgard::STATUS_EFFECT_ID> effects);
  // The size stat, with the level and the scale of the body it gives, as on a client.
  void SetSize(std::int32_t size);
  float Scale() const;
  // The running actions are dropped and the controller stops taking commands (death), or
  // starts again (a bot's return).
  void SetAlive(bool alive);

  Vellgard::PlayerController& Controller() { return controller_; }

 private:
  class MatchController;
  class MatchEffects;

  Vellgard::ReplicationState state_;
  engine::GameObject& root_;
  engine::Ref<engine::GameObject> rootRef_;
  Vellgard::PlayerReferences& references_;
  Vellgard::PlayerActiveStats& stats_;
  Vellgard::PlayerActiveInventory& inventory_;
  Vellgard::StatusEffectManager& effects_;
  Vellgard::TemporaryObjectManager& temporaryObjects_;
  Vellgard::PlayerController& controller_;
  std::unique_ptr<MatchEffects> matchEffects_;
};

}  // namespace testsupport
