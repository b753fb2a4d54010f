#pragma once

#include <string_view>

#include "engine/console.h"
#include "engine/exception.h"

namespace engine::detail {

// Runs `f`; what it throws is logged under `context` and the frame goes on.
template <class F>
void Guarded(std::string_view context, F&& f) {
  try {
    f();
  } catch (...) {
    Console::LogException(*Exception::FromCurrent(), context);
  }
}

}  // namespace engine::detail
