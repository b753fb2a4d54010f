#pragma once

#include <memory>
#include <string>

#include "engine/game_object.h"

namespace Vellgard {

class PlayerController;
struct ActionTemporaryObject;

enum class TEMPORARY_OBJECT_TYPE : int { Empty = 0, Sphere = 1 };

// A player's pool of short-lived scene objects (a component of the player object), as the
// controller and the running actions use it.
class ITemporaryObjectManager {
 public:
  virtual ~ITemporaryObjectManager() = default;
  virtual void Set(PlayerController& controller) = 0;
  virtual engine::GameObject& CreateTemporaryObject(const std::string& groupKey, TEMPORARY_OBJECT_TYPE kind) = 0;
  virtual void AddTemporaryObject(std::shared_ptr<ActionTemporaryObject> object) = 0;
  virtual void DestroyTemporaryObject(ActionTemporaryObject& object) = 0;
  virtual void AddObjectToBeDisabled(std::shared_ptr<ActionTemporaryObject> object) = 0;
};

}  // namespace Vellgard
