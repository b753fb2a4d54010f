/*
 * The whole client scene is built as on a first start and measured in windows of several shapes,
 * to show that the privacy gate, the version label and the exit dialog fit inside each. The
 * constructor opens the window, passes its real size to the engine, clears leftovers of the
 * previous case, builds the scene and steps a few frames. Widget rectangles are then converted to
 * window pixels and compared with the window's edges. The test also takes screenshots and asks the
 * event system which object would receive a tap.
 */
#include "game/client/client_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "game/client/current_client_version.h"
#include "game/client/privacy_policy.h"
#include "game/get_external_ip_address.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/exit_manager.h"
#include "game/ui/loading_manager.h"
#include "platform/stored_settings.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "ui/canvas.h"
#include "ui/event_system.h"
#include "ui/label.h"
#include "ui/rect_transform.h"

namespace Vellgard {
namespace {

struct WindowSize {
  int width;
  int height;
};

// The client's own scene at its first start, in a window of each shape the client meets,
// drawn by SDL's dummy driver with the software renderer.
class ClientSceneAtWindowSize : public testing::TestWithParam<WindowSize> {
 protected:
  ClientSceneAtWindowSize() {
    static support::TempDir settingsDir;
    // The last argument 0 keeps a value that is already set. The directory is static, so the cases
    // run in one process share a store, and as no case accepts the policy, the gate still comes up
    // each time.
    setenv("VELLGARD_SETTINGS_DB", (settingsDir / "settings.db").c_str(), 0);
    window = support::ScreenshotWindow(GetParam().width, GetParam().height);
    // The size comes from the renderer and not from the parameter, and it is set before the scene
    // is built so that the layout starts from it.
    const auto size = window->renderer().OutputSize();
    engine::Screen::SetSize(size.w, size.h);
    ui::EventSystem::Reset();
    BackKeyStack::Entries().clear();  // process-wide: the last case's dialog left its entry
    GetExternalIPAddress::IP.clear();
    ClientSceneOptions options;
    // Refused at once on loopback: the first start asks nothing of the network.
    options.publicAddressUrl = "http://127.0.0.1:9/";
    options.rootAddressLookupUrl = "http://127.0.0.1:9/getHostIP.php";
    ClientScene::Build(options);
    // Panels wire and lay themselves out as frames run, so nothing is measured before these steps.
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 30);
  }
  ~ClientSceneAtWindowSize() override { ui::EventSystem::Reset(); }

  // A widget's rectangle in window pixels (y down).
  static ui::Rect OnScreen(const engine::GameObject& widget) {
    // Climbs from the widget itself to the nearest canvas above it. The widget must lie under a
    // canvas and have a rect transform, as neither pointer is checked.
    const ui::Canvas* canvas = nullptr;
    for (const engine::Transform* t = &widget.transform(); t != nullptr && canvas == nullptr; t = t->parent())
      canvas = t->gameObject().GetComponent<ui::Canvas>();
    return canvas->ToScreen(widget.GetComponent<ui::RectTransform>()->WorldRect());
  }
  // Touching an edge counts as inside: a right edge at 540 passes in a window 540 wide.
  void ExpectInside(const ui::Rect& r, const char* what) const {
    const auto w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    EXPECT_GE(r.x, 0) << what;
    EXPECT_GE(r.y, 0) << what;
    EXPECT_LE(r.xMax(), w) << what;
    EXPECT_LE(r.yMax(), h) << what;
  }
  void Screenshot(const std::string& name) {
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    EXPECT_TRUE(support::Screenshot(window->renderer(), name + "_" + size + ".png"));
  }
  // Press and release go into separate frames, so the key is seen going down and is up again
  // before the next press.
  void PressBack() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    engine.Step(1.0 / 30);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    engine.Step(1.0 / 30);
  }

  // Declared before the engine, so the engine and its objects are destroyed while the window and
  // its renderer still exist.
  std::unique_ptr<engine::sdl::SdlWindow> window;
  engine::Engine engine{nullptr, std::make_shared<engine::ManualClock>()};
};

TEST_P(ClientSceneAtWindowSize, GateAndVersionLabelLieInsideTheWindow) {
  PrivacyPolicy* gate = PrivacyPolicy::Instance().Get();
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(gate->IsVisible());
  const engine::Transform* box = gate->content->transform().Find("Box");
  ASSERT_NE(box, nullptr);
  ExpectInside(OnScreen(box->gameObject()), "privacy panel");
  for (const char* button : {"Read", "Accept"})
    ExpectInside(OnScreen(box->Find(button)->gameObject()), button);

  const ui::Label& version = *CurrentClientVersion::Instance()->versionText;
  // The literal is split because two question marks followed by a closing parenthesis form a
  // trigraph, which a compiler honouring trigraphs turns into a square bracket. Joined, it reads
  // as a ping of two question marks.
  EXPECT_EQ(version.text(),
            "0.0.0 (ping ?"
            "?)");
  const ui::Rect label = OnScreen(version.gameObject());
  ExpectInside(label, "version label");
  EXPECT_NEAR(label.center().x, GetParam().width / 2.0f, 0.5f) << "version label off centre";
  Screenshot("gate");

  // Back pressed on the gate opens the exit dialog and leaves the gate up beneath it.
  PressBack();
  const ExitManager& dialog = *ExitManager::Instance();
  ASSERT_TRUE(dialog.IsVisible());
  EXPECT_TRUE(gate->IsVisible());
  ExpectInside(OnScreen(dialog.content->transform().Find("Box")->gameObject()), "exit dialog");
  // The topmost thing under the cancel button is the button: the dialog takes the input.
  const ui::Rect cancel = OnScreen(dialog.cancelButton->gameObject());
  // OnScreen measures y downwards and the event system upwards, so y is flipped: 600 in a window
  // 960 high becomes 360.
  const engine::Vector2 point{cancel.center().x, static_cast<float>(GetParam().height) - cancel.center().y};
  const engine::GameObject* hit = ui::EventSystem::Hit(point);
  ASSERT_NE(hit, nullptr);
  // A child of the button, such as its caption, may be the topmost object and still counts as the
  // button.
  EXPECT_TRUE(hit == &dialog.cancelButton->gameObject() ||
              hit->transform().IsChildOf(dialog.cancelButton->transform()))
      << hit->name();
  Screenshot("exit_over_gate");
}

// Three portrait shapes, two of them 9:16 at different sizes, and one landscape.
INSTANTIATE_TEST_SUITE_P(FourShapes, ClientSceneAtWindowSize,
                         testing::Values(WindowSize{540, 960}, WindowSize{240, 400}, WindowSize{1080, 1920},
                                         WindowSize{960, 540}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           // Gives test names such as 540x960, made of characters that GoogleTest
                           // allows.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Vellgard
