#pragma once

#include "engine/color.h"

namespace ui {

using engine::Color;

}  // namespace ui
