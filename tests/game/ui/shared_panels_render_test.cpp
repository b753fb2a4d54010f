#include <gtest/gtest.h>

#include <functional>

#include "engine/backends/sdl/sdl_window.h"
#include "shared_panels_fixture.h"
#include "support/screenshot.h"

namespace Vellgard {
namespace {

// Draws the shared panels with the real SDL renderer (software, dummy video driver) and looks
// at the pixels where the labels are.
class SharedPanelsRender : public testing::Test {
 protected:
  SharedPanelsRender() : window(support::ScreenshotWindow(720, 1280)) {}

  struct Frame {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    // Pixels inside the rectangle (screen pixels, y down) that pass the test.
    int Count(const ui::Rect& r, const std::function<bool(int, int, int)>& test) const {
      int count = 0;
      for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.yMax())); ++y) {
        for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.xMax())); ++x) {
          const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
          count += test(p[0], p[1], p[2]);
        }
      }
      return count;
    }
  };

  Frame Render(const std::string& file) {
    auto& renderer = window->renderer();
    EXPECT_TRUE(support::Screenshot(renderer, file));
    Frame frame;
    frame.pixels = renderer.ReadPixels();
    frame.width = renderer.OutputSize().w;
    frame.height = renderer.OutputSize().h;
    return frame;
  }

  ui::Rect OnScreen(const ui::Label& label) {
    return world.panels.canvas->ToScreen(label.GetComponent<ui::RectTransform>()->WorldRect());
  }

  std::unique_ptr<engine::sdl::SdlWindow> window;
  test::SharedPanelsFixture world;
};

bool White(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }
bool Parchment(int r, int g, int b) { return r > 170 && g > 160 && b > 130; }

TEST_F(SharedPanelsRender, LoadingOverlayTextIsDrawnInItsLabel) {
  ASSERT_TRUE(window->renderer().IsSoftware());
  world.panels.loading->SetNShow("Connecting to Valhalla");
  const Frame frame = Render("loading_overlay.png");
  const ui::Rect label = OnScreen(*world.panels.loading->text);
  const int inside = frame.Count(label, White);
  EXPECT_GT(inside, 400);  // the glyphs of 22 characters at 38 pixels
  // Nothing white just below the label (no retry button without an action).
  EXPECT_EQ(frame.Count({label.x, label.yMax(), label.width, 150}, White), 0);
  // Centred: about as much ink left of the middle as right of it.
  const int left = frame.Count({label.x, label.y, label.width / 2, label.height}, White);
  EXPECT_NEAR(static_cast<double>(left) / inside, 0.5, 0.15);
}

TEST_F(SharedPanelsRender, ConfirmationPopupShowsItsQuestionAndButtons) {
  world.panels.loading->Hide();
  world.panels.confirmation->ShowBuyForGold(1200, "Axe of Tyr", [] {});
  const Frame frame = Render("confirmation_popup.png");
  const ui::Rect message = OnScreen(*world.panels.confirmation->messageText);
  EXPECT_GT(frame.Count(message, Parchment), 300);
  // The dimmed screen above the box carries no text.
  EXPECT_EQ(frame.Count({0, 0, 720, message.y - 80}, Parchment), 0);
  const auto* yes = world.panels.confirmation->confirmButton->GetComponentInChildren<ui::Label>();
  EXPECT_GT(frame.Count(OnScreen(*yes), White), 50);
}

TEST_F(SharedPanelsRender, OverlayAboveAPopupKeepsItsTextReadable) {
  world.panels.confirmation->ShowInsufficientGems();
  world.panels.loading->SetNShow("Unable to connect", [] {});
  const Frame frame = Render("overlay_over_popup.png");
  EXPECT_GT(frame.Count(OnScreen(*world.panels.loading->text), White), 300);
  EXPECT_GT(frame.Count(OnScreen(*world.panels.loading->retryText), White), 100);
}

}  // namespace
}  // namespace Vellgard
