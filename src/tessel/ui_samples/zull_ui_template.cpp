/*
 * Builds the shared dialog and loading windows in code under one canvas, with a ZullUi on the
 * canvas object as their root. The canvas object stays inactive until the windows and the root
 * hold their references; activating it then lets ZullUi::Awake subscribe the windows to their
 * events. The returned struct holds references to the canvas, both windows and the root.
 */
#include "tessel/ui_samples/zull_ui_template.h"

#include "tessel/ui_samples/draggable.h"
#include "tessel/ui_samples/loading_ui_item.h"
#include "tessel/ui_samples/rotating_image_ui.h"
#include "ui/canvas_group.h"
#include "ui/layout_group.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {

namespace {

const ui::Color kInk = ui::Color::FromBytes(236, 228, 210);

// The message, the input and the button captions start empty; this only lays out the parts and
// hands them to DialogBoxUi.
DialogBoxUi& BuildDialog(engine::GameObject& canvas) {
  auto& window = ui::build::Picture("Dialog Box", canvas, ui::Placement::Centre({0, 0}, {600, 380}), "panel",
                                    ui::Color::White(), ui::Image::Type::Sliced);
  window.sliceBorder = 16;
  auto& go = window.gameObject();
  go.AddComponent<ui::CanvasGroup>();
  go.AddComponent<Draggable>();
  auto& dialog = go.AddComponent<DialogBoxUi>();
  dialog.Text = engine::Ref<ui::Label>(
      &ui::build::Text("Message", go, ui::Placement::At({0.5f, 1}, {0, -30}, {540, 150}), "", 28, kInk));
  dialog.Input = engine::Ref<ui::InputField>(
      &ui::build::TextInput("Input", go, ui::Placement::At({0.5f, 0}, {0, 150}, {520, 60}), "", 26));
  // Relies on the text input having a child named exactly "Placeholder" with a label on it. The
  // lookup result is used unchecked, so renaming that child breaks the build of the dialog.
  dialog.PlaceholderText = engine::Ref<ui::Label>(
      dialog.Input->gameObject().transform().Find("Placeholder")->gameObject().GetComponent<ui::Label>());
  const auto button = [&go](const char* name, float x) {
    return engine::Ref<ui::Button>(
        &ui::build::TextButton(name, go, ui::Placement::At({0.5f, 0}, {x, 55}, {170, 64}), "", "button", 26));
  };
  // At 170 wide and 185 apart, the three buttons leave gaps of 15 and span 540 of the 600 panel.
  dialog.Button1 = button("Left Button", -185);
  dialog.Button2 = button("Middle Button", 0);
  dialog.Button3 = button("Right Button", 185);
  return dialog;
}

LoadingUi& BuildLoading(engine::GameObject& canvas) {
  auto& window = ui::build::Picture("Loading", canvas, ui::Placement::At({0.5f, 0}, {0, 170}, {520, 220}),
                                    "panel", ui::Color::White(), ui::Image::Type::Sliced);
  window.sliceBorder = 16;
  auto& go = window.gameObject();
  auto& loading = go.AddComponent<LoadingUi>();
  auto& spinner =
      ui::build::Picture("Spinner", go, ui::Placement::At({0, 0.5f}, {60, 0}, {64, 64}), "spinner");
  loading.RotatingImage = engine::Ref<ui::Image>(&spinner);
  // A separate group holds the message lines, so the layout arranges them without moving the
  // spinner, which is a child of the window itself.
  auto& items = ui::build::Rect("Items", go, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-130, -30}});
  auto& layout = items.AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = 6;
  layout.childAlignment = ui::TextAnchor::MiddleLeft;
  loading.ItemsGroup = engine::Ref<engine::Transform>(&items.transform());
  // This single line is the template for loading messages, made inside the group that ItemsGroup
  // points to.
  auto& line = ui::build::Rect("Line", items, ui::Placement::At({0, 1}, {0, 0}, {390, 40}));
  auto& item = line.AddComponent<LoadingUiItem>();
  item.Message = engine::Ref<ui::Label>(
      &ui::build::Text("Message", line, ui::Placement::Stretch(), "", 26, kInk, ui::TextAnchor::MiddleLeft));
  loading.LoadingItemTemplate = engine::Ref<LoadingUiItem>(&item);
  return loading;
}

}  // namespace

ZullUiTemplate ZullUiTemplate::Build(engine::GameObject* parent) {
  ZullUiTemplate built;
  auto& go = ui::CreateUiObject("Zull Ui", parent);
  // Without this, each component would wake as soon as it was added, before the references below
  // it were filled in.
  go.SetActive(false);
  auto& canvas = go.AddComponent<ui::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  built.canvas = engine::Ref<ui::Canvas>(&canvas);
  built.dialogBox = engine::Ref<DialogBoxUi>(&BuildDialog(go));
  built.loading = engine::Ref<LoadingUi>(&BuildLoading(go));
  // Each window hides itself when it comes up with the canvas.
  auto& root = go.AddComponent<ZullUi>();
  // With both windows set, ZullUi::Awake skips its scene search and subscribes exactly these two.
  // LobbyWindow and LobbyUi are left unset here, so showing a lobby through this root needs them
  // assigned afterwards.
  root.DialogBox = built.dialogBox;
  root.Loading = built.loading;
  built.root = engine::Ref<ZullUi>(&root);
  // ZullUi sits on this same object, so when the startup arguments ask for no interface, its Awake
  // destroys the canvas and both windows with it.
  go.SetActive(true);
  return built;
}

}  // namespace Tessel::MasterServer
