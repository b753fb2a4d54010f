/*
 * Adds a port, an editor start flag and two editor notes to ServerBehaviour, all with defaults set
 * in place.
 */
#pragma once

#include <cstdint>

#include "tessel/zull/help_box.h"
#include "tessel/zull/server_behaviour.h"

namespace Tessel::MasterServer {

class MasterServerBehaviour : public ServerBehaviour {
 public:
  // No height is given, so the HelpBox constructor uses 40.
  HelpBox _hbInfo{"This component is responsible for starting a Master Server and initializing its modules",
                  HelpBoxType::Info};
  int32_t Port = 5000;
  bool AutoStartInEditor = true;
  HelpBox _hbEditor{"Editor settings are used only while running in editor", HelpBoxType::Warning};
};

}  // namespace Tessel::MasterServer
