/*
 * Tests the dialog, loading and root objects by raising events or calling the windows directly,
 * with no connection involved. A fired event reaches the windows through the static hub: the
 * dialog shows one payload and queues those that follow, while the loading window gives each
 * promise its own line until it finishes. Since the hub, the event system and the arguments are
 * static, the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/draggable.h"
#include "tessel/ui_samples/loading_ui.h"
#include "tessel/ui_samples/zull_ui.h"
#include "tessel/ui_samples/zull_ui_destroyer.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "ui/canvas_group.h"
#include "ui/event_system.h"
#include "ui/label.h"
#include "ui/pointer_event_data.h"

namespace Tessel::MasterServer {
namespace {

// The package's windows as the scene holds them, fresh for each test.
class ZullWindows : public testing::Test {
 protected:
  // The hub is cleared before the build, because the windows subscribe as they are built and would
  // miss later events otherwise.
  ZullWindows() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    windows = ZullUiTemplate::Build();
  }
  ~ZullWindows() override {
    engine::DestroyImmediate(&windows.canvas->gameObject());
    // One test turns this option on, and it would otherwise stay on for the tests after it.
    Zull::Args().SetDestroyUi(false);
    ui::EventSystem::Reset();
  }

  DialogBoxUi& Dialog() { return *windows.dialogBox; }
  bool Shown() { return Dialog().gameObject().activeSelf(); }
  static std::string Caption(const engine::Ref<ui::Button>& button) {
    return button->gameObject().GetComponentInChildren<ui::Label>(true)->text();
  }
  // The captions of the visible buttons, left to right.
  std::vector<std::string> Buttons() {
    std::vector<std::string> shown;
    for (const auto* button : {&Dialog().Button1, &Dialog().Button2, &Dialog().Button3})
      if ((*button)->gameObject().activeSelf()) shown.push_back(Caption(*button));
    return shown;
  }
  // The result tells whether anything was listening. Taking std::any lets tests send payloads of
  // the wrong type.
  static bool Fire(const std::any& payload) {
    return Zull::Events().Fire(ZullEventNames::ShowDialogBox, payload);
  }

  engine::Engine engine;
  ZullUiTemplate windows;
};

struct ButtonRule {
  const char* name;
  DialogBoxData data;
  std::vector<std::string> buttons;
  bool input;
};

DialogBoxData With(DialogBoxData data, std::string left, std::string middle, std::string right) {
  data.LeftButtonText = std::move(left);
  data.MiddleButtonText = std::move(middle);
  data.RightButtonText = std::move(right);
  return data;
}

TEST_F(ZullWindows, ButtonsShowByTheirTextsAndAnEmptyDialogStillHasAClose) {
  // Close is the right button of a plain message, but the left one beside the confirm button of a
  // text input. When all three texts are empty a Close button still appears, so the dialog can be
  // dismissed.
  const std::vector<ButtonRule> rules = {
      {"message only", DialogBoxData::CreateInfo("Hello"), {"Close"}, false},
      {"error looks like info", DialogBoxData::CreateError("Failed"), {"Close"}, false},
      {"text input", DialogBoxData::CreateTextInput("Name?", nullptr, "Join"), {"Close", "Join"}, true},
      {"right empty, nothing else", With(DialogBoxData::CreateInfo("a"), "", "", ""), {"Close"}, false},
      {"left only", With(DialogBoxData::CreateInfo("a"), "Back", "", ""), {"Back"}, false},
      {"middle only", With(DialogBoxData::CreateInfo("a"), "", "Maybe", ""), {"Maybe"}, false},
      {"all three",
       With(DialogBoxData::CreateInfo("a"), "No", "Maybe", "Yes"),
       {"No", "Maybe", "Yes"},
       false},
  };
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.name);
    EXPECT_TRUE(Fire(rule.data));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Dialog().Text->text(), *rule.data.Message);
    EXPECT_EQ(Buttons(), rule.buttons);
    EXPECT_EQ(Dialog().Input->gameObject().activeSelf(), rule.input);
    // Without this the next payload would queue behind the current one.
    Dialog().CloseDialog();
  }
}

TEST_F(ZullWindows, DialogsQueueInArrivalOrderAndEachPressShowsTheNext) {
  std::vector<std::string> pressed;
  auto first = DialogBoxData::CreateInfo("first");
  first.RightButtonAction = [&] { pressed.push_back("first right"); };
  auto second = With(DialogBoxData::CreateInfo("second"), "Back", "", "");
  second.LeftButtonAction = [&] { pressed.push_back("second left"); };
  // The first is shown at once and does not count as queued, so the expected 1 is the second
  // alone; the two bad payloads add nothing.
  Fire(first);
  Fire(second);
  // Nothing is waiting for a payload that cannot be shown.
  Fire(DialogBoxData(std::nullopt));
  Fire(std::string("not a dialog"));
  EXPECT_EQ(Dialog().QueuedCount(), 1u);
  EXPECT_EQ(Dialog().Text->text(), "first");

  // The press runs the action of the dialog on screen, closes it and shows the next with its own
  // buttons.
  Dialog().Button3->Press();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Dialog().Text->text(), "second");
  EXPECT_EQ(Buttons(), std::vector<std::string>{"Back"});
  Dialog().Button1->Press();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(pressed, (std::vector<std::string>{"first right", "second left"}));
}

TEST_F(ZullWindows, EmptyPayloadsWhileHiddenShowNothing) {
  Fire(DialogBoxData(std::nullopt));
  Fire(42);
  EXPECT_FALSE(Shown());
  // A dialog without a message leaves one that is up as it is.
  Fire(DialogBoxData::CreateInfo("up"));
  Dialog().ShowDialog(DialogBoxData(std::nullopt));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Buttons(), std::vector<std::string>{"Close"});
}

TEST_F(ZullWindows, TextInputHandsTheTypedTextToItsActionOnlyOnTheRightButton) {
  std::vector<std::string> received;
  const auto dialog = [&] {
    auto data = DialogBoxData::CreateTextInput(
        "Room password", [&](const std::string& text) { received.push_back(text); }, "Join");
    data.DefaultInputText = "default";
    return data;
  };
  Fire(dialog());
  EXPECT_EQ(Dialog().Input->text(), "default");
  Dialog().Button1->Press();  // "Close"
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(received.empty());

  Fire(dialog());
  // The default is cleared so that only the typed text is handed over. Typing goes to the selected
  // object, so the field must be selected first.
  Dialog().Input->SetText("");
  ui::EventSystem::SetSelected(&Dialog().Input->gameObject());
  ui::EventSystem::TypeText("s3cret");
  Dialog().Button3->Press();
  EXPECT_EQ(received, std::vector<std::string>{"s3cret"});
  EXPECT_FALSE(Shown());
}

TEST_F(ZullWindows, ActionThatRaisesADialogQueuesItBehindTheOneItCloses) {
  auto data = DialogBoxData::CreateInfo("ask");
  // The action runs while "ask" is still up, so "answer" is queued and the closing that follows
  // must bring it up.
  data.RightButtonAction = [] { DialogBoxUi::ShowError("answer"); };
  Fire(data);
  Dialog().Button3->Press();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Dialog().Text->text(), "answer");
}

TEST_F(ZullWindows, LoadingShowsOneLinePerPromiseUntilEachFinishes) {
  LoadingUi& loading = *windows.loading;
  EXPECT_FALSE(loading.gameObject().activeSelf());
  // Lines follow the order of firing, and an event without a text gets "Loading...".
  auto a = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Logging in..."));
  auto b = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading);
  EXPECT_NE(a->EventId(), b->EventId());
  EXPECT_TRUE(loading.gameObject().activeSelf());
  EXPECT_EQ(loading.VisibleLines(), 2u);
  std::vector<std::string> lines;
  for (auto* item : loading.ItemsGroup->gameObject().GetComponentsInChildren<LoadingUiItem>())
    lines.push_back(item->Message->text());
  EXPECT_EQ(lines, (std::vector<std::string>{"Logging in...", "Loading..."}));

  // The second call must have no effect: the count goes from 2 to 1, and the line of the other
  // promise stays.
  a->Finish();
  a->Finish();
  EXPECT_TRUE(loading.gameObject().activeSelf());
  EXPECT_EQ(loading.VisibleLines(), 1u);
  b->Finish();
  EXPECT_FALSE(loading.gameObject().activeSelf());

  // A promise already finished takes its line away at once; lines are reused from the pool.
  auto done = std::make_shared<Promise>(99);
  done->Finish();
  // Calls the handler directly, because FireWithPromise hands its promise back only after the
  // event has been fired.
  loading.HandleEvent(done, std::string("quick"));
  EXPECT_FALSE(loading.gameObject().activeSelf());
  // Three lines were shown in all, but no more than two at a time, so the pool holds two.
  EXPECT_EQ(loading.ItemsGroup->childCount(), 2u);
}

TEST_F(ZullWindows, WithoutARootOnlyTheLoadingWindowListens) {
  engine::DestroyImmediate(&windows.root->gameObject());
  windows = {};
  Zull::Events().Destroy();
  auto& canvas = ui::CreateUiObject("Bare");
  // The canvas is inactive while its children are put together, so both windows start once it is
  // activated.
  canvas.SetActive(false);
  auto& dialogObject = ui::CreateUiObject("Dialog", &canvas);
  dialogObject.AddComponent<DialogBoxUi>();
  auto& loadingObject = ui::CreateUiObject("Loading", &canvas);
  loadingObject.AddComponent<LoadingUi>();
  canvas.SetActive(true);
  // False shows that no listener took the dialog; without a root the dialog window did not
  // subscribe.
  EXPECT_FALSE(Fire(DialogBoxData::CreateInfo("lost")));
  EXPECT_FALSE(dialogObject.GetComponent<DialogBoxUi>()->HasSubscribedToEvents());
  EXPECT_TRUE(loadingObject.GetComponent<LoadingUi>()->HasSubscribedToEvents());
  engine::DestroyImmediate(&canvas);
  // The fixture's destructor dereferences the canvas, so a fresh set must be in place.
  windows = ZullUiTemplate::Build();
}

TEST_F(ZullWindows, DestroyUiOptionRemovesTheRootAndEveryDestroyerObject) {
  // Set after the fixture built its root, which keeps its place as the instance; the second root
  // and the marked object are gone after one frame.
  Zull::Args().SetDestroyUi(true);
  auto& marked = engine::GameObject::Create("Marked");
  marked.AddComponent<ZullUiDestroyer>();
  auto& root = engine::GameObject::Create("Root");
  root.AddComponent<ZullUi>();
  engine.Step(1.0 / 30);
  EXPECT_EQ(ZullUi::Instance(), windows.root.Get());
  EXPECT_EQ(engine::FindObjectsOfType<ZullUiDestroyer>(true).size(), 0u);
  EXPECT_EQ(engine::FindObjectsOfType<ZullUi>(true).size(), 1u);
}

TEST_F(ZullWindows, DraggedWindowKeepsItsOffsetAndFadesMeanwhile) {
  auto& go = Dialog().gameObject();
  auto& drag = *go.GetComponent<Draggable>();
  auto& group = *go.GetComponent<ui::CanvasGroup>();
  go.transform().SetPosition({100, 200, 0});
  ui::PointerEventData data;
  // The pointer grabs the window at an offset of (10, 30) from its position, and the drag keeps
  // that offset: at (150, 300) the window lands on (150 - 10, 300 - 30) = (140, 270).
  data.position = {110, 230};
  drag.OnBeginDrag(data);
  EXPECT_FLOAT_EQ(group.alpha, 0.7f);
  data.position = {150, 300};
  drag.OnDrag(data);
  const auto moved = go.transform().position();
  EXPECT_FLOAT_EQ(moved.x, 140);
  EXPECT_FLOAT_EQ(moved.y, 270);
  EXPECT_FLOAT_EQ(moved.z, 0);
  drag.OnEndDrag(data);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

}  // namespace
}  // namespace Tessel::MasterServer
