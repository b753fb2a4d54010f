#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "tessel/ui_samples/dialog_box_data.h"
#include "tessel/zull/events_channel.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

// The package's message window. Dialogs that arrive while one is shown wait in arrival
// order; each button press shows the next one or hides the window.
class DialogBoxUi : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> Text;
  // Left, middle and right; each has its caption label as a child.
  engine::Ref<ui::Button> Button1;
  engine::Ref<ui::Button> Button2;
  engine::Ref<ui::Button> Button3;
  engine::Ref<ui::InputField> Input;
  engine::Ref<ui::Label> PlaceholderText;

  // Once in the window's life; the channel drops it again when the scene unloads.
  void SubscribeToEvents();
  bool HasSubscribedToEvents() const { return hasSubscribedToEvents_; }
  void ShowDialog(const DialogBoxData& data);
  void OnLeftClick();
  void OnMiddleClick();
  void OnRightClick();
  void CloseDialog();
  std::size_t QueuedCount() const { return queue_.size(); }

  static void ShowError(const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShowDialogEvent(const std::any& arg);
  void ShowNextOrClose();
  static void SetButton(const engine::Ref<ui::Button>& button, bool visible, const std::string& caption);

  std::optional<DialogBoxData> data_;
  std::deque<DialogBoxData> queue_;
  bool dialogShown_ = false;
  bool hasSubscribedToEvents_ = false;
  EventsChannel::HandlerRef handler_;
  engine::Subscription left_;
  engine::Subscription middle_;
  engine::Subscription right_;
};

}  // namespace Tessel::MasterServer
