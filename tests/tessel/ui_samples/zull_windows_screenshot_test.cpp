/*
 * Saves two pictures of the windows: the error dialog with two loading lines, then the text input
 * dialog that waited behind it. The events go through the static hub, which is cleared before the
 * windows are built and subscribe to it. Pressing the button closes the error and brings up the
 * queued dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "support/screenshot.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {
namespace {

// The dialog and loading windows drawn with SDL's dummy driver and software renderer.
TEST(ZullWindowsScreenshot, ErrorDialogThenTheQueuedInputDialogAboveTwoLoadingLines) {
  const auto window = support::ScreenshotWindow(720, 1280);
  engine::Engine engine;
  engine::Screen::SetSize(720, 1280);
  Zull::Events().Destroy();
  const auto windows = ZullUiTemplate::Build();

  auto data = DialogBoxData::CreateTextInput("Enter the room password", nullptr, "Join");
  data.DefaultInputText = "hunter";
  // The error is raised first and takes the window, so the input dialog has to queue although its
  // data was built earlier.
  DialogBoxUi::ShowError("Failed to get access to the room");
  Zull::Events().Fire(ZullEventNames::ShowDialogBox, data);
  auto first = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Logging in..."));
  auto second = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading);
  engine.Step(1.0 / 30);

  EXPECT_TRUE(support::Screenshot(window->renderer(), "zull_dialog_and_loading.png"));
  EXPECT_EQ(windows.dialogBox->QueuedCount(), 1u);
  windows.dialogBox->Button3->Press();
  EXPECT_TRUE(support::Screenshot(window->renderer(), "zull_text_input_dialog.png"));

  first->Finish();
  second->Finish();
  engine::DestroyImmediate(&windows.canvas->gameObject());
}

}  // namespace
}  // namespace Tessel::MasterServer
