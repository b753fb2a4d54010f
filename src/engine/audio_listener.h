#pragma once

#include "engine/behaviour.h"

namespace engine {

// Where spatial sounds are heard from: the object it sits on, usually the main camera's, so
// it follows that camera. The last enabled listener is the one in use.
class AudioListener : public Behaviour {
 public:
  ~AudioListener() override;
  // Null when no listener is enabled.
  static AudioListener* Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
