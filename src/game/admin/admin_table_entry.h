#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// A row of an administrator table.
class AdminTableEntry final : public engine::Behaviour {};

}  // namespace Vellgard
