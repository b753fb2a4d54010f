#pragma once

#include "engine/rect.h"
#include "engine/vector2.h"

namespace ui {

using engine::Rect;
using engine::Vector2;

}  // namespace ui
