/*
 * Builds the shared panels as object trees and returns references to them. Build makes two
 * canvases and passes their objects to the helpers, which share one pattern: create an inactive
 * root, add the panel's component, create the widgets, store them in the component's fields and
 * switch the root on last. Where a panel has a separate content object, that is the part that is
 * shown and hidden, while the root stays active so that the component keeps running.
 */
#include "game/ui/shared_panels.h"

#include "game/ui/panel_parts.h"
#include "ui/canvas_group.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

using ui::Placement;
namespace build = ui::build;

constexpr ui::Color kParchment = PanelParts::kParchment;

// Adds the widgets that both confirmation popups share. It is a template because it relies on
// matching field names: T needs messageText, cancelButton, confirmButton and closeButton.
template <class T>
void WireConfirmation(T& panel, engine::GameObject& box) {
  panel.messageText = engine::Ref<ui::Label>(
      &build::Text("Message", box, Placement::At({0.5f, 1}, {0, -40}, {520, 220}), "", 32, kParchment));
  // Hangs the message from its top edge, so it covers the box from 40 to 260 units below the top.
  panel.messageText->rectTransform().pivot = {0.5f, 1};
  panel.cancelButton = engine::Ref<ui::Button>(
      &build::TextButton("Cancel", box, Placement::At({0.5f, 0}, {-130, 50}, {220, 80}), "No", "button_grey"));
  panel.confirmButton =
      engine::Ref<ui::Button>(&build::TextButton("Confirm", box, Placement::At({0.5f, 0}, {130, 50}, {220, 80}), "Yes"));
  // With bottom pivots the buttons stand 50 units above the box's foot and reach up to 130.
  // Centred at -130 and 130 and 220 wide, they leave 40 units between them.
  panel.cancelButton->template GetComponent<ui::RectTransform>()->pivot = {0.5f, 0};
  panel.confirmButton->template GetComponent<ui::RectTransform>()->pivot = {0.5f, 0};
  panel.closeButton = engine::Ref<ui::Button>(&PanelParts::CloseCross(box));
}

engine::Ref<ExitManager> BuildExitDialog(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("ExitManager", canvas);
  auto& panel = root.AddComponent<ExitManager>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {600, 420});
  build::Text("Question", box, Placement::At({0.5f, 1}, {0, -100}, {520, 100}), "Do you want to leave?", 36, kParchment);
  auto& progress = build::Text("Progress", box, Placement::Centre({0, 10}, {520, 80}),
                               "You will lose this match's progress.", 26, ui::Color::FromBytes(240, 190, 90));
  // Held as an object, not a label, because its text is fixed and the line can just be switched on
  // or off as a whole.
  panel.progressGO = engine::Ref<engine::GameObject>(&progress.gameObject());
  panel.exitButton = engine::Ref<ui::Button>(
      &build::TextButton("Exit", box, Placement::At({0.5f, 0}, {130, 90}, {220, 80}), "Exit"));
  panel.cancelButton = engine::Ref<ui::Button>(
      &build::TextButton("Cancel", box, Placement::At({0.5f, 0}, {-130, 90}, {220, 80}), "Cancel", "button_grey"));
  // Hidden before the root is switched on, so the dialog's component starts without the dialog
  // appearing.
  content.SetActive(false);
  // Must follow the assignments above, so that the widgets can be reached, and runs while the root
  // is still inactive.
  panel.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<ExitManager>(&panel);
}

// The text starts empty and is set when the popup is shown; the close cross is its one button.
engine::Ref<PopUpMessage> BuildPopUp(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("PopUpMessage", canvas);
  auto& panel = root.AddComponent<PopUpMessage>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {600, 360});
  panel.text = engine::Ref<ui::Label>(&build::Text("Text", box, Placement::Stretch(48), "", 32, kParchment));
  panel.closeButton = engine::Ref<ui::Button>(&PanelParts::CloseCross(box));
  content.SetActive(false);
  panel.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<PopUpMessage>(&panel);
}

engine::Ref<ConfirmationPopUp> BuildConfirmation(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("ConfirmationPopUp", canvas);
  auto& panel = root.AddComponent<ConfirmationPopUp>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {600, 420});
  WireConfirmation(panel, box);
  content.SetActive(false);
  panel.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<ConfirmationPopUp>(&panel);
}

engine::Ref<ConfirmationDeletePopUp> BuildDeleteConfirmation(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("ConfirmationDeletePopUp", canvas);
  auto& panel = root.AddComponent<ConfirmationDeletePopUp>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  // Taller than the plain confirmation to make room for the input field. The message ends 260
  // below the top, which is the box's centre, and the buttons reach 130 above the foot. The field
  // covers 44 to 116 below the centre and so fits between them.
  auto& box = PanelParts::ModalBox(content, {600, 520});
  WireConfirmation(panel, box);
  panel.inputField = engine::Ref<ui::InputField>(
      &build::TextInput("Input", box, Placement::Centre({0, -80}, {420, 72}), "Type delete"));
  content.SetActive(false);
  panel.ResetToDefaults();
  root.SetActive(true);
  return engine::Ref<ConfirmationDeletePopUp>(&panel);
}

engine::Ref<TextManager> BuildToast(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("TextManager", canvas);
  // Lets presses pass through the banner to whatever lies under it.
  root.AddComponent<ui::CanvasGroup>().blocksRaycasts = false;
  auto& toast = root.AddComponent<TextManager>();
  // There is no separate content object here: an empty label draws nothing, so the root can stay
  // active.
  auto& label = build::Text("Text", root, Placement::At({0.5f, 0.72f}, {0, 0}, {680, 140}), "", 44);
  label.bold = true;
  toast.text = engine::Ref<ui::Label>(&label);
  root.SetActive(true);
  return engine::Ref<TextManager>(&toast);
}

engine::Ref<NetworkErrorUI> BuildNetworkError(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("NetworkErrorUI", canvas);
  auto& indicator = root.AddComponent<NetworkErrorUI>();
  auto& badge = build::Picture("Error", root, Placement::At({1, 1}, {-20, -20}, {280, 64}), "panel",
                               ui::Color::FromBytes(190, 40, 30), ui::Image::Type::Sliced);
  // Pivoting on the top right corner makes the two -20 offsets the gaps to the canvas's edges.
  badge.rectTransform().pivot = {1, 1};
  badge.raycastTarget = false;
  build::Text("Text", badge.gameObject(), Placement::Stretch(6), "Connection problems", 24);
  // Just the badge is hidden. The indicator sits on the root, which is switched on below, so it
  // can run while nothing is shown.
  badge.gameObject().SetActive(false);
  indicator.errorGO = engine::Ref<engine::GameObject>(&badge.gameObject());
  root.SetActive(true);
  return engine::Ref<NetworkErrorUI>(&indicator);
}

engine::Ref<LoadingManager> BuildLoading(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("LoadingManager", canvas);
  auto& overlay = root.AddComponent<LoadingManager>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  // Unlike the spinner, the cover keeps its raycast target, so it takes the presses meant for the
  // screens beneath.
  build::Picture("Cover", content, Placement::Stretch(), "", ui::Color{0.05f, 0.06f, 0.09f, 0.85f});
  auto& spinner = build::Picture("Spinner", content, Placement::Centre({0, 160}, {160, 160}), "spinner");
  spinner.raycastTarget = false;
  overlay.jormunLoading = engine::Ref<JormunLoading>(&spinner.gameObject().AddComponent<JormunLoading>());
  overlay.text = engine::Ref<ui::Label>(&build::Text("Text", content, Placement::Centre({0, -40}, {640, 160}), "", 38));
  auto& retry = build::TextButton("Retry", content, Placement::Centre({0, -220}, {300, 90}), "Retry");
  overlay.retryButton = engine::Ref<ui::Button>(&retry);
  overlay.retryGO = engine::Ref<engine::GameObject>(&retry.gameObject());
  // The argument includes inactive objects in the search, which is needed because the root is
  // still switched off here.
  overlay.retryText = engine::Ref<ui::Label>(retry.GetComponentInChildren<ui::Label>(true));
  overlay.content = engine::Ref<engine::GameObject>(&content);
  root.SetActive(true);
  return engine::Ref<LoadingManager>(&overlay);
}

engine::Ref<ui::Canvas> BuildCanvas(const std::string& name, engine::GameObject* parent, int sortingOrder) {
  auto& canvas = ui::CreateUiObject(name, parent).AddComponent<ui::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return engine::Ref<ui::Canvas>(&canvas);
}

}  // namespace

SharedPanels SharedPanels::Build(engine::GameObject* parent) {
  SharedPanels panels;
  panels.canvas = BuildCanvas("Shared Panels", parent, kSortingOrder);
  auto& lower = panels.canvas->gameObject();
  // Later siblings draw over earlier ones, so the order of these calls is the drawing order: the
  // loading overlay comes last and covers the popups and the network badge.
  panels.popUp = BuildPopUp(lower);
  panels.confirmation = BuildConfirmation(lower);
  panels.deleteConfirmation = BuildDeleteConfirmation(lower);
  panels.networkError = BuildNetworkError(lower);
  panels.loading = BuildLoading(lower);
  // A canvas of its own is needed because other canvases sort between the two: this one is at 120
  // and the first at 100, with the privacy gate at 110 and the version label at 115.
  panels.topCanvas = BuildCanvas("Top Panels", parent, kTopSortingOrder);
  auto& top = panels.topCanvas->gameObject();
  panels.exitDialog = BuildExitDialog(top);
  panels.toast = BuildToast(top);
  return panels;
}

}  // namespace Vellgard
