#pragma once

#include <functional>

#include "engine/behaviour.h"

namespace Vellgard {

// Creates the persistent client objects on the first load of the menu scene only: when a
// loading overlay exists they are there already.
class ClientPersistentObjectInitializer : public engine::Behaviour {
 public:
  std::function<void()> persistentObjectsTemplate;

 protected:
  void Awake() override;
};

}  // namespace Vellgard
