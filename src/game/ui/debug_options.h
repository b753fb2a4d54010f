#pragma once

#include "engine/behaviour.h"

namespace platform {
class StoredSettings;
}

namespace Vellgard {

// Developer aid: wipes every stored setting of the app. Its key (F1, on release) works only
// in debug builds, so a shipped client cannot lose its player id to a stray key press.
class DebugOptions : public engine::Behaviour {
 public:
  bool disableLogging = false;
  // The store to wipe; the device's default store when unset.
  platform::StoredSettings* settings = nullptr;

  void OnDeleteStoredSettings();

 protected:
  void Update() override;
};

}  // namespace Vellgard
