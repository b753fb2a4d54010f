#pragma once

#include "engine/behaviour.h"

namespace ui {

// Limits the drawing and the pointer hits of the object's children to its rectangle
// (the viewport of a scroll view).
class RectMask : public engine::Behaviour {};

}  // namespace ui
