#pragma once

#include "engine/color.h"

namespace ui {

// The widgets use the engine's colour.
using Color = engine::Color;

}  // namespace ui
