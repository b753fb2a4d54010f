/*
 * Forwards a component's name to its game object, falling back on its own while it has none.
 */
#include "engine/component.h"

#include "engine/game_object.h"

namespace engine {

// Requires an attached component, since gameObject_ starts null.
Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const {
  return gameObject_ != nullptr ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
  if (gameObject_ != nullptr) {
    gameObject_->SetName(std::move(name));
  } else {
    Object::SetName(std::move(name));
  }
}

}  // namespace engine
