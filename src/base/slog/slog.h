#pragma once

#include "base/slog/log.h"

namespace Vellgard {

// The log front under its short name.
class SLog : public Log {};

}  // namespace Vellgard
