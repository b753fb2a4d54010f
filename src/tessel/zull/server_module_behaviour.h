#pragma once

#include "engine/behaviour.h"

namespace Tessel::MasterServer {

// Base of the server modules' components.
class ServerModuleBehaviour : public engine::Behaviour {};

}  // namespace Tessel::MasterServer
