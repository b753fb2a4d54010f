#pragma once

#include "engine/behaviour.h"

namespace Tessel::MasterServer {
class ZullArgs;
}

namespace Vellgard {

// The start-up settings: 30 frames a second and the client's command-line options
// ("-recordingMode", "-loggingON", "-logFilter").
class GlobalSettings : public engine::Behaviour {
 public:
  // The log-everything switch; configuration "logAll".
  bool logAll;

  GlobalSettings();
  void Apply(const Tessel::MasterServer::ZullArgs& args);

 protected:
  void Awake() override;
};

}  // namespace Vellgard
