#pragma once

#include <string>

#include "engine/behaviour.h"

namespace Vellgard {

// Keeps its object across scene loads, once per id: a later copy from a reloaded scene gives
// way to the kept one. The first one of a run also brings the start-up settings.
class PersistentObjects : public engine::Behaviour {
 public:
  std::string id;
  static inline bool globalSettingsLoaded = false;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Vellgard
