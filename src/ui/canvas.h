#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "ui/graphics.h"
#include "ui/rect.h"

namespace ui {

class Graphic;

// Root of a tree of widgets. Canvas units are scaled to the screen from a reference
// resolution, matching width and height by `matchWidthOrHeight` (0 width, 1 height) on a
// logarithmic scale. Canvases draw in sorting order, lowest first.
class Canvas : public engine::Behaviour {
 public:
  Vector2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // Size in canvas units.
  Vector2 size() const;

  // Canvas rectangle (y up) to screen pixels (y down).
  Rect ToScreen(const Rect& canvasRect) const;
  // Screen position as input reports it (pixels, origin bottom left) to canvas units.
  Vector2 ScreenToCanvas(Vector2 screenPosition) const;

  // Lays out and draws the widgets under this canvas.
  void Render(Graphics& graphics);
  // Raycast targets under a screen position (origin bottom left), topmost first.
  std::vector<engine::GameObject*> RaycastAll(Vector2 screenPosition) const;

  // Enabled canvases, lowest sorting order first.
  static std::vector<Canvas*> Active();
  static void RenderAll(Graphics& graphics);
  // The screen size canvases scale to: the engine's screen, or the reference size of the
  // first canvas when no screen exists (headless).
  static Vector2 ScreenSize(Vector2 fallback);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A new object with a rectangle, under `parent` (or at the scene's root).
engine::GameObject& CreateUiObject(std::string name, engine::GameObject* parent = nullptr);

}  // namespace ui
