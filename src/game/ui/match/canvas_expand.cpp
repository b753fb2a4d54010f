/*
 * Compares aspect ratios to pick the scaling side: for a 1920 by 1080 reference, a 2400 by 1080
 * screen gives 2.22 > 1.78, so 1.
 */
#include "game/ui/match/canvas_expand.h"

#include "ui/canvas.h"

namespace Vellgard {

void CanvasExpand::Fit() {
  ui::Canvas* canvas = GetComponent<ui::Canvas>();
  if (canvas == nullptr) return;
  const auto reference = canvas->referenceResolution;
  const auto screen = ui::Canvas::ScreenSize(reference);
  if (reference.y <= 0 || screen.y <= 0) return;
  canvas->matchWidthOrHeight = screen.x / screen.y > reference.x / reference.y ? 1.0f : 0.0f;
}

}  // namespace Vellgard
