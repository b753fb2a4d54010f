/*
 * Shows one message window at a time, fed by dialog data fired on the event channel once
 * SubscribeToEvents has run. The window's active state decides the path: while it is active a new
 * dialog joins the queue, otherwise it is shown directly. Each button runs its action from the
 * current data and then shows the next queued dialog or hides the window.
 */
#include "tessel/ui_samples/dialog_box_ui.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

void DialogBoxUi::Awake() {
  const engine::Ref<DialogBoxUi> self(this);
  // Joins a button to a member function; a missing button gives an empty subscription.
  const auto bind = [&self](const engine::Ref<ui::Button>& button, void (DialogBoxUi::*click)()) {
    if (button == nullptr) return engine::Subscription();
    return button->onClick.Add([self, click] {
      if (auto* window = self.Get()) (window->*click)();
    });
  };
  left_ = bind(Button1, &DialogBoxUi::OnLeftClick);
  middle_ = bind(Button2, &DialogBoxUi::OnMiddleClick);
  right_ = bind(Button3, &DialogBoxUi::OnRightClick);
  // The first dialog may have made the window visible before it was ever active.
  if (!dialogShown_) gameObject().SetActive(false);
}

void DialogBoxUi::OnDestroy() {
  // There is no handler to remove if SubscribeToEvents never ran.
  if (handler_) Zull::Events().Unsubscribe(ZullEventNames::ShowDialogBox, handler_);
}

void DialogBoxUi::SubscribeToEvents() {
  if (hasSubscribedToEvents_) return;
  hasSubscribedToEvents_ = true;
  const engine::Ref<DialogBoxUi> self(this);
  handler_ =
      Zull::Events().Subscribe(ZullEventNames::ShowDialogBox, [self](const std::any& arg1, const std::any&) {
        if (auto* window = self.Get()) window->OnShowDialogEvent(arg1);
      });
}

void DialogBoxUi::OnShowDialogEvent(const std::any& arg) {
  // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
  // payload is ignored.
  const auto* data = std::any_cast<DialogBoxData>(&arg);
  if (gameObject().activeSelf()) {
    // Only dialogs that can be shown wait: an empty one would leave the window without buttons.
    if (data != nullptr && data->Message) queue_.push_back(*data);
    return;
  }
  if (data != nullptr) ShowDialog(*data);
}

void DialogBoxUi::SetButton(const engine::Ref<ui::Button>& button, bool visible, const std::string& caption) {
  if (button == nullptr) return;
  button->gameObject().SetActive(visible);
  if (!visible) return;
  if (auto* label = button->gameObject().GetComponentInChildren<ui::Label>(true)) label->SetText(caption);
}

void DialogBoxUi::ShowDialog(const DialogBoxData& data) {
  dialogShown_ = true;
  // A dialog without a message leaves whatever is shown alone, so the window never stays up
  // without a button to close it.
  if (!data.Message) return;
  data_ = data;
  gameObject().SetActive(true);
  if (Text != nullptr) Text->SetText(*data.Message);

  const bool left = !data.LeftButtonText.empty();
  const bool middle = !data.MiddleButtonText.empty();
  SetButton(Button1, left, data.LeftButtonText);
  SetButton(Button2, middle, data.MiddleButtonText);
  // Button3 is the way out: with no captions at all it appears as "Close", but with only a left
  // caption "OK" and an empty right one it stays hidden.
  if (!data.RightButtonText.empty())
    SetButton(Button3, true, data.RightButtonText);
  else
    SetButton(Button3, !left && !middle, "Close");

  if (Input != nullptr) {
    Input->gameObject().SetActive(data.ShowInput);
    Input->contentType =
        data.MaskInput ? ui::InputField::ContentType::Password : ui::InputField::ContentType::Standard;
    if (data.ShowInput) Input->SetText(data.DefaultInputText);
  }
  transform().SetAsLastSibling();
}

void DialogBoxUi::OnLeftClick() {
  // An action may queue or show another dialog, so it runs on a copy.
  if (data_ && data_->LeftButtonAction) {
    const auto action = data_->LeftButtonAction;
    action();
  }
  ShowNextOrClose();
}

void DialogBoxUi::OnMiddleClick() {
  if (data_ && data_->MiddleButtonAction) {
    const auto action = data_->MiddleButtonAction;
    action();
  }
  ShowNextOrClose();
}

void DialogBoxUi::OnRightClick() {
  if (data_) {
    // The whole data is copied because both actions are used in turn and the first could replace
    // data_ by showing another dialog.
    const DialogBoxData data = *data_;
    if (data.RightButtonAction) data.RightButtonAction();
    if (data.ShowInput && data.InputAction)
      data.InputAction(Input != nullptr ? Input->text() : std::string());
  }
  // The window is still active while the actions run, so a dialog fired by one of them is queued
  // and picked up here.
  ShowNextOrClose();
}

void DialogBoxUi::ShowNextOrClose() {
  if (queue_.empty()) {
    CloseDialog();
    return;
  }
  // Taken off the queue first; ShowDialog keeps its own copy in data_, so this local may end here.
  DialogBoxData next = std::move(queue_.front());
  queue_.pop_front();
  ShowDialog(next);
}

void DialogBoxUi::CloseDialog() { gameObject().SetActive(false); }

// Goes through the channel, so callers need no reference to the window.
void DialogBoxUi::ShowError(const std::string& text) {
  Zull::Events().Fire(ZullEventNames::ShowDialogBox, DialogBoxData::CreateError(text));
}

}  // namespace Tessel::MasterServer
