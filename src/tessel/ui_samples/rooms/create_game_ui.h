#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "tessel/zull/scene_field.h"
#include "ui/dropdown.h"
#include "ui/image.h"
#include "ui/input_field.h"

namespace Tessel::MasterServer {

class CreateGameProgressUi;

// The form that asks the master to spawn a game server for a named game, a player limit and
// a map, and hands the request to the progress window.
class CreateGameUi : public engine::Behaviour {
 public:
  struct MapSelection {
    std::string Name;
    SceneField Scene;
    std::string Sprite;
  };

  engine::Ref<ui::InputField> RoomName;
  int MinNameLength = 3;
  int MaxNameLength = 14;
  engine::Ref<ui::Dropdown> MaxPlayers;
  int MaxPlayersLowerLimit = 2;
  int MaxPlayersUpperLimit = 10;
  engine::Ref<ui::Dropdown> Map;
  engine::Ref<ui::Image> MapImage;
  std::vector<MapSelection> Maps;
  engine::Ref<CreateGameProgressUi> ProgressUi;
  bool RequireAuthentication = true;
  bool SetAsLastSiblingOnEnable = true;

  void OnMapChange();
  void OnCreateClick();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // The map the drop-down shows, or null.
  const MapSelection* SelectedMap() const;

  engine::Subscription mapChanged_;
};

}  // namespace Tessel::MasterServer
