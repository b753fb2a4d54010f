#pragma once

#include "engine/behaviour.h"

namespace Tessel::MasterServer {

// The document database's sign-in component; the servers give it its behaviour.
class DocumentDbAuth final : public engine::Behaviour {};

}  // namespace Tessel::MasterServer
