#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/exception.h"

namespace Tessel::Logging {

// What the package logs: a text, or a caught exception kept whole.
using LogMessage = std::variant<std::string, std::shared_ptr<const engine::Exception>>;

}  // namespace Tessel::Logging
