#pragma once

#include <cstdint>

namespace Vellgard {

class PlayerController;

// The stamina stat as the command step and the running actions use it.
class IStaminaStat {
 public:
  virtual ~IStaminaStat() = default;
  virtual std::int32_t LocalValue() const = 0;
  virtual bool StaminaRegenBlocked() const = 0;
  virtual void SetStaminaRegenBlocked(bool blocked) = 0;
  virtual void TryRegenerateStamina(bool isFirstExecution, bool staminaRegenBlocked) = 0;
  virtual void UseStamina(std::int32_t value) = 0;
  virtual void SetStamina(std::int32_t value) = 0;
};

// A player's five stats (a component of the player object), as the controller uses them.
class IPlayerActiveStats {
 public:
  virtual ~IPlayerActiveStats() = default;
  virtual void Activate(PlayerController& controller) = 0;
  virtual IStaminaStat& Stamina() = 0;
  // The size stat's level.
  virtual std::int32_t CurrentLevel() const = 0;
  // The stats display's "No stamina!" warning, rate-limited by frame.
  virtual void PrintNotEnoughStamina(std::int32_t frame) = 0;
};

}  // namespace Vellgard
