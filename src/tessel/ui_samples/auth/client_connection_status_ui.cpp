/*
 * Shows the state of one tier's connection as a colour and a word. Start fetches the connection,
 * subscribes to its changes and paints the current state; later changes go through
 * UpdateStatusView as well. The lamp stays with the connection it got in Start, so serverType has
 * to be set before then.
 */
#include "tessel/ui_samples/auth/client_connection_status_ui.h"

#include "base/slog/log.h"
#include "tessel/ui_samples/auth/account_window_services.h"

namespace Tessel::MasterServer {

using Networking::ConnectionStatus;

void ClientConnectionStatusUi::Start() {
  connection_ = GetConnection();
  // Without a connection there is nothing to subscribe to, so the lamp reads Unknown.
  if (connection_ == nullptr) return UpdateStatusView(ConnectionStatus::None);
  const engine::Ref<ClientConnectionStatusUi> self(this);
  // Subscribed before the status is read below, so a change in between is not lost.
  statusChanged_ = connection_->StatusChanged().Add([self](ConnectionStatus status) {
    if (auto* lamp = self.Get()) lamp->UpdateStatusView(status);
  });
  // A new socket reads Disconnected before anything was asked of it: that is not known to be
  // offline yet. Once a connect names an address, the status speaks for itself.
  const ConnectionStatus status = connection_->Status();
  // Disconnected with an empty address reads Unknown; with an address it reads Offline.
  const bool neverStarted = status == ConnectionStatus::Disconnected && connection_->ConnectionIp().empty();
  UpdateStatusView(neverStarted ? ConnectionStatus::None : status);
}

void ClientConnectionStatusUi::OnDestroy() { statusChanged_.Reset(); }

std::shared_ptr<Networking::IClientSocket> ClientConnectionStatusUi::GetConnection() {
  const auto& services = AccountWindowServices::Current();
  Vellgard::Log::Info("GetConnection for " + services.NameOf(serverType), Vellgard::LogCategory::UNSPEC);
  return services.Connection(serverType);
}

void ClientConnectionStatusUi::UpdateStatusView(ConnectionStatus status) {
  // These stand for None and any status without a case below.
  ui::Color color = UnknownColor;
  const char* label = "Unknown";
  switch (status) {
    case ConnectionStatus::Connecting:
      color = ConnectingColor;
      label = "Connecting";
      break;
    case ConnectionStatus::Connected:
      color = OnlineColor;
      label = "Connected";
      break;
    case ConnectionStatus::Disconnected:
      color = OfflineColor;
      label = "Offline";
      break;
    default:
      break;
  }
  if (auto* lamp = Image.Get()) lamp->color = color;
  if (auto* text = Text.Get()) {
    // With the flag off, the word changes but the label keeps its own colour.
    if (ChangeTextColor) text->color = color;
    text->SetText(label);
  }
}

}  // namespace Tessel::MasterServer
