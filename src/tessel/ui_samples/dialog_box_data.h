#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Tessel::MasterServer {

// What the package's dialog window shows when "zull.showDialog" is fired with it. A button
// shows only when its text is not empty; a dialog without a message is not shown.
struct DialogBoxData {
  std::optional<std::string> Message;
  std::string LeftButtonText;
  std::function<void()> LeftButtonAction;
  std::string MiddleButtonText;
  std::function<void()> MiddleButtonAction;
  std::string RightButtonText = "Close";
  std::function<void()> RightButtonAction;
  bool ShowInput = false;
  std::string DefaultInputText;
  // The input shows its text as asterisks (a password).
  bool MaskInput = false;
  std::function<void(const std::string&)> InputAction;

  explicit DialogBoxData(std::optional<std::string> message) : Message(std::move(message)) {}

  static DialogBoxData CreateInfo(std::string message) { return DialogBoxData(std::move(message)); }
  // Errors and information look alike.
  static DialogBoxData CreateError(std::string message) { return CreateInfo(std::move(message)); }
  static DialogBoxData CreateTextInput(std::string message,
                                       std::function<void(const std::string&)> onComplete,
                                       std::string rightButtonText = "Close") {
    DialogBoxData data(std::move(message));
    data.ShowInput = true;
    data.RightButtonText = std::move(rightButtonText);
    data.InputAction = std::move(onComplete);
    data.LeftButtonText = "Close";
    return data;
  }
};

}  // namespace Tessel::MasterServer
