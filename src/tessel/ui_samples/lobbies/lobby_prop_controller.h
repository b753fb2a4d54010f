#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "tessel/zull/modules/lobbies/packets/lobby_property_data.h"
#include "ui/dropdown.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

class LobbyUi;

// One editable lobby setting as a drop-down of its options. A change asks the lobby; the
// confirmed value comes back through the lobby window, a refusal puts the last one back.
class LobbyPropController : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> Label;
  engine::Ref<ui::Dropdown> Dropdown;
  LobbyPropertyData RawData;
  std::string LastValue;
  engine::Ref<LobbyUi> Lobby;

  virtual void Setup(const LobbyPropertyData& data);
  virtual void UpdateValue(const std::string& value);
  virtual void AllowEditing(bool allowed);
  virtual void RestoreLastValue();
  virtual void OnValueChanged();

  bool HoldsProperty() const { return holdsProperty_; }

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  bool holdsProperty_ = false;
  engine::Subscription changed_;
};

}  // namespace Tessel::MasterServer
