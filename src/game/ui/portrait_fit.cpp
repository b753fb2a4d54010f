/*
 * Compares the screen's width-to-height ratio with the reference's and scales the canvas wholly by
 * one side.
 */
#include "game/ui/portrait_fit.h"

#include "engine/game_object.h"
#include "engine/screen.h"
#include "ui/canvas.h"

namespace Vellgard {

void PortraitFit::Fit() {
  ui::Canvas* canvas = gameObject().GetComponent<ui::Canvas>();
  if (canvas == nullptr || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
  const float screen =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const float reference = canvas->referenceResolution.x / canvas->referenceResolution.y;
  // With a 1080x1920 reference (0.5625), a 1080x2400 screen (0.45) matches width and a 1536x2048
  // one (0.75) matches height.
  canvas->matchWidthOrHeight = screen > reference ? 1.0f : 0.0f;
}

}  // namespace Vellgard
