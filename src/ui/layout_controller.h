#pragma once

namespace ui {

// A component that places other widgets; canvases run every active one, parents first,
// before they draw or hit-test.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void ApplyLayout() = 0;
};

}  // namespace ui
