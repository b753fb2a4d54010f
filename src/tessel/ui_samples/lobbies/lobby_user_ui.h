/*
 * Declares a row that shows a member's name and ready state, with the wording and colours for both
 * states held per row.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_data.h"
#include "ui/color.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

// One member's row in the lobby window.
class LobbyUserUi : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> Username;
  engine::Ref<ui::Image> ReadyBackground;
  engine::Ref<ui::Label> ReadyText;
  std::string ReadyNotification = "READY";
  ui::Color ReadyColor = ui::Color::FromBytes(89, 159, 41);
  std::string NotReadyNotification = "NOT READY";
  ui::Color NotReadyColor = ui::Color::FromBytes(102, 102, 102);
  // Shared with the caller of Setup. The labels are filled only when Setup runs, so later changes
  // to the data need another call.
  std::shared_ptr<LobbyMemberData> RawData;
  bool IsCurrentPlayer = false;
  bool IsMaster = false;
  // Written by SetReady together with the badge; assigning it directly leaves the colour and text
  // as they were.
  bool IsReady = false;

  void Setup(const std::shared_ptr<LobbyMemberData>& member);
  void SetReady(bool ready);
  void SetReadyStatusVisibility(bool visible);
  virtual void Reset();

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Tessel::MasterServer
