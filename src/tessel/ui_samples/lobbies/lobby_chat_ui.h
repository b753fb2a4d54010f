#pragma once

#include <deque>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/transform.h"
#include "tessel/zull/modules/lobbies/packets/lobby_chat_packet.h"
#include "ui/color.h"
#include "ui/input_field.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

class LobbyUi;

// The lobby's chat: sends lines and shows the last MaxMessages received, reusing the oldest
// line's label for the newest. Return (when FocusOnEnterClick) or keypad Enter focuses the
// input; ending the edit with either sends the line.
class LobbyChatUi : public engine::Behaviour {
 public:
  static constexpr double kFocusBlockSeconds = 0.2;

  bool FocusOnEnterClick = true;
  int MaxMessages = 20;
  ui::Color NormalColor = ui::Color::White();
  ui::Color ErrorColor = ui::Color{1, 0, 0, 1};
  engine::Ref<ui::Label> MessageTemplate;
  engine::Ref<engine::Transform> MessagesList;
  engine::Ref<ui::InputField> InputField;
  engine::Ref<LobbyUi> Lobby;

  virtual void OnSendClick();
  virtual void OnMessageReceived(const LobbyChatPacket& packet);
  virtual std::string GenerateMessageText(const LobbyChatPacket& packet);
  virtual void WriteError(const std::string& error);
  void Clear();

  // Oldest first.
  const std::deque<engine::Ref<ui::Label>>& Lines() const { return lines_; }
  bool FocusAllowed() const { return focusAllowed_; }

 protected:
  void Awake() override;
  // After the interface has handled this frame's keys, so the press that focuses the input
  // is not also taken as the end of its edit.
  void LateUpdate() override;

 private:
  ui::Label& TakeLine();
  engine::Task BlockFocus();

  std::deque<engine::Ref<ui::Label>> lines_;
  bool focusAllowed_ = true;
  engine::Subscription endEdit_;
};

}  // namespace Tessel::MasterServer
