/*
 * Declares a panel that owns a generated list of setting rows and the one edit permission they
 * share.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "tessel/ui_samples/lobbies/lobby_prop_controller.h"
#include "tessel/utils/generic_ui_list.h"
#include "tessel/zull/modules/lobbies/packets/lobby_property_data.h"

namespace Tessel::MasterServer {

class LobbyUi;

// The lobby's editable settings, one row each; only the master edits them.
class LobbyPropControllersUi : public engine::Behaviour {
 public:
  // Starts off, so generated rows are locked until SetAllowEditing opens them.
  bool AllowEditing = false;
  engine::Ref<LobbyPropController> PropTemplate;
  engine::Ref<engine::Transform> PropertiesGroup;
  // Empty until Awake builds it, which needs both PropTemplate and PropertiesGroup.
  std::optional<Utils::GenericUIList<LobbyPropertyData, LobbyPropController>> Properties;
  engine::Ref<LobbyUi> Lobby;

  void Setup(const std::vector<LobbyPropertyData>& controls);
  virtual void OnPropertyChange(const std::string& key, const std::string& value);
  virtual void OnAllowEditingChange(bool allowed);
  // Changes the stored permission and the existing rows together; writing AllowEditing directly
  // affects only rows made by a later Setup.
  void SetAllowEditing(bool allowed);

 protected:
  void Awake() override;
};

}  // namespace Tessel::MasterServer
