#pragma once

#include "engine/exception.h"

namespace replication {

// The layer's own fault: an operation used where the layer does not allow it.
VELLGARD_EXCEPTION(ReplicationException, ::engine::InvalidOperationException,
                   "Replication.ReplicationException");

}  // namespace replication
