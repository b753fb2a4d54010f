#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// A marker the map scenes carry; it does nothing.
class Fibonacci final : public engine::Behaviour {};

}  // namespace Vellgard
