/*
 * Declares a reusable team panel that Setup fills for one team and Reset prepares for its next
 * use.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "tessel/zull/modules/lobbies/packets/lobby_team_data.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

class LobbyUi;

// One team's panel in the lobby window, holding its members' rows.
class LobbyTeamUi : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> TeamName;
  engine::Ref<engine::Transform> UsersLayoutGroup;
  engine::Ref<engine::GameObject> Header;
  // Tests the name given to Setup, not RawData->Name.
  bool DisableHeaderIfNameIsEmpty = true;
  engine::Ref<ui::Button> JoinButton;
  // Shared with the caller of Setup and null before it; UpdateName leaves the label alone while it
  // is null.
  std::shared_ptr<LobbyTeamData> RawData;
  bool ShowMinMax = true;
  engine::Ref<LobbyUi> Lobby;
  // Sent in join requests, while the label shows RawData->Name, so the two may differ.
  std::string Name;

  virtual void Setup(const std::string& name, const std::shared_ptr<LobbyTeamData>& team);
  virtual void UpdateName();
  virtual void OnJoinClick();
  void Reset();

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Subscription joinClick_;
};

}  // namespace Tessel::MasterServer
