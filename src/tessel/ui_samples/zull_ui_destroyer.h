#pragma once

#include "engine/behaviour.h"

namespace Tessel::MasterServer {

// Every object carrying this is destroyed when the application runs with "-zullDestroyUi".
class ZullUiDestroyer : public engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace Tessel::MasterServer
