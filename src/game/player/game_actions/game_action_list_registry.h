#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "game/player/game_actions/game_action_blueprint.h"

namespace Vellgard {

// The compiled blueprints by id, compiled once from the blueprint importer's list and shared
// by every player.
class GameActionListRegistry {
 public:
  static constexpr std::int32_t SWORD_BASIC_ATTACK_BLUEPRINT = 1;
  // Started by a server instruction, it interrupts every running action first.
  static constexpr std::int32_t DEATH_BLUEPRINT = 2;
  static constexpr std::int32_t SHIELD_BLUEPRINT = 3;
  static constexpr std::int32_t DOUBLE_AXE_BASIC_ATTACK_BLUEPRINT = 4;
  static constexpr std::int32_t DOUBLE_AXE_FULL_ROTATION_ATTACK_BLUEPRINT = 5;
  static constexpr std::int32_t SPEAR_THRUST_ATTACK_BLUEPRINT = 6;
  static constexpr std::int32_t NORMAL_ATTACK_STAMINA_COST = 30;
  static constexpr std::int32_t SPECIAL_ATTACK_STAMINA_COST = 60;

  static bool IsLoaded() { return isLoaded_; }

  // Compiles every blueprint of the importer's list (the content files' list when no
  // importer is in the scene); later calls do nothing. A repeated id keeps the first.
  static void Init();
  // Compiles first when not loaded yet; nothing (with an error line) for an unknown id.
  static std::shared_ptr<const GameActionBlueprint> GetBlueprint(std::int32_t id);

  // Forgets the compiled blueprints, so that another content set can be compiled (tests).
  static void Unload();

 private:
  static inline bool isLoaded_ = false;
  static inline std::unordered_map<std::int32_t, std::shared_ptr<const GameActionBlueprint>> blueprintList_;
};

}  // namespace Vellgard
