/*
 * Moves chat text both ways: the input field's text goes to the joined lobby, and received packets
 * or errors become lines in a bounded list of labels. Both kinds of line pass through TakeLine,
 * which makes a label or recycles the oldest. Sending starts a short pause, and LateUpdate gives
 * the input no focus until that pause is over.
 */
#include "tessel/ui_samples/lobbies/lobby_chat_ui.h"

#include <cmath>
#include <cstdio>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/objects.h"
#include "tessel/ui_samples/lobbies/lobby_text.h"
#include "tessel/ui_samples/lobbies/lobby_ui.h"

namespace Tessel::MasterServer {

namespace {

bool SubmitKeyDown() {
  return engine::Input::GetKeyDown(engine::KeyCode::Return) ||
         engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
}

// Red, green, blue and opacity, each a byte as two upper-case digits.
std::string Hex(const ui::Color& color) {
  const auto byte = [](float channel) {
    // The channel is clamped to 0..1 before scaling, so the result fits two digits. For example,
    // 0.5 gives 127.5, which rounds to 128 and prints as 80.
    return static_cast<unsigned>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f));
  };
  // Eight digits and the terminating null.
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                byte(color.a));
  return text;
}

std::string Coloured(const std::string& hex, const std::string& text) {
  return "<color=#" + hex + ">" + text + "</color>";
}

}  // namespace

void LobbyChatUi::Awake() {
  if (Lobby == nullptr) Lobby = engine::Ref<LobbyUi>(gameObject().GetComponentInParent<LobbyUi>());
  if (auto* line = MessageTemplate.Get()) line->gameObject().SetActive(false);
  const engine::Ref<LobbyChatUi> self(this);
  if (auto* input = InputField.Get())
    endEdit_ = input->onEndEdit.Add([self](const std::string&) {
      auto* chat = self.Get();
      // An edit that ends without either Enter key going down in this frame leaves the text
      // unsent.
      if (chat != nullptr && SubmitKeyDown()) chat->OnSendClick();
    });
}

void LobbyChatUi::LateUpdate() {
  auto* input = InputField.Get();
  if (input == nullptr || !input->gameObject().activeInHierarchy() || !focusAllowed_) return;
  const bool returnDown = engine::Input::GetKeyDown(engine::KeyCode::Return);
  const bool keypadDown = engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
  if ((returnDown && FocusOnEnterClick) || keypadDown) input->ActivateInputField();
}

void LobbyChatUi::OnSendClick() {
  auto* input = InputField.Get();
  if (input == nullptr || input->text().empty()) return;
  if (auto* lobby = Lobby.Get(); lobby != nullptr && lobby->JoinedLobby != nullptr)
    lobby->JoinedLobby->SendChatMessage(input->text());
  input->SetText("");
  input->DeactivateInputField();
  // Without the pause, the Enter press that sent the line could focus the field again in
  // LateUpdate. A second pause is not started during the first, as the earlier one would end it
  // too soon.
  if (focusAllowed_) StartTask(BlockFocus());
}

engine::Task LobbyChatUi::BlockFocus() {
  focusAllowed_ = false;
  co_await engine::WaitSeconds{kFocusBlockSeconds};
  focusAllowed_ = true;
}

ui::Label& LobbyChatUi::TakeLine() {
  ui::Label* line = nullptr;
  // With MaxMessages at 20, the first 20 calls create labels; call 21 takes the front label and
  // moves it to the back, which keeps the deque oldest first.
  if (static_cast<int>(lines_.size()) < MaxMessages) {
    line = &engine::Instantiate(*MessageTemplate.Get());
    lines_.emplace_back(line);
  } else {
    line = lines_.front().Get();
    lines_.pop_front();
    lines_.emplace_back(line);
  }
  line->gameObject().SetActive(true);
  line->color = NormalColor;
  line->transform().SetParent(MessagesList.Get(), false);
  // A recycled label still has its old place among the siblings, so it is moved to the end to
  // stand as the newest.
  line->transform().SetAsLastSibling();
  return *line;
}

void LobbyChatUi::OnMessageReceived(const LobbyChatPacket& packet) {
  TakeLine().SetText(GenerateMessageText(packet));
}

std::string LobbyChatUi::GenerateMessageText(const LobbyChatPacket& packet) {
  std::string text = "[" + LobbyText::Literal(packet.Sender) + "]: " + LobbyText::Literal(packet.Message);
  return packet.IsError ? Coloured(Hex(ErrorColor), text) : text;
}

void LobbyChatUi::WriteError(const std::string& error) {
  TakeLine().SetText(Coloured("FF0000FF", "[Error] " + LobbyText::Literal(error)));
}

void LobbyChatUi::Clear() {
  // The hidden labels stay in lines_ and still count towards MaxMessages.
  for (const auto& line : lines_)
    if (auto* shown = line.Get()) shown->gameObject().SetActive(false);
}

}  // namespace Tessel::MasterServer
