#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "tessel/ui_samples/lobbies/lobby_ui.h"
#include "ui/dropdown.h"
#include "ui/input_field.h"

namespace Tessel::MasterServer {

// The form that creates a lobby of a chosen kind on a chosen map, joins it and opens the
// lobby window.
class LobbyCreateUi : public engine::Behaviour {
 public:
  // A lobby factory: its id on the master and the label shown.
  struct CustomPair {
    std::string Key;
    std::string Value;
  };
  struct MapEntry {
    std::string SceneName;
    std::string MapTitle;
  };

  engine::Ref<ui::Dropdown> TypeDropdown;
  engine::Ref<ui::Dropdown> MapDropdown;
  engine::Ref<ui::InputField> Name;
  engine::Ref<MasterServer::LobbyUi> LobbyUi;
  std::vector<CustomPair> LobbyFactories;
  std::vector<MapEntry> Maps;

  virtual void OnCreateClick();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Tessel::MasterServer
