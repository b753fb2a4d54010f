#pragma once

#include <cstdint>
#include <memory>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "tessel/networking/connection_status.h"
#include "tessel/networking/iclient_socket.h"
#include "ui/color.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

// A lamp with a label showing the state of one master-server tier's connection.
class ClientConnectionStatusUi : public engine::Behaviour {
 public:
  // The watched tier, as the application numbers its tiers (0 is the root).
  int32_t serverType = 0;
  engine::Ref<ui::Image> Image;
  engine::Ref<ui::Label> Text;
  ui::Color UnknownColor = ui::Color::FromBytes(90, 90, 90);
  ui::Color OnlineColor = ui::Color::FromBytes(114, 198, 80);
  ui::Color ConnectingColor = ui::Color::FromBytes(220, 160, 50);
  ui::Color OfflineColor = ui::Color::FromBytes(200, 60, 60);
  bool ChangeTextColor = true;

  virtual void UpdateStatusView(Networking::ConnectionStatus status);
  virtual std::shared_ptr<Networking::IClientSocket> GetConnection();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Networking::IClientSocket> connection_;
  engine::Subscription statusChanged_;
};

}  // namespace Tessel::MasterServer
