#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "tessel/ui_samples/lobbies/lobby_chat_ui.h"
#include "tessel/ui_samples/lobbies/lobby_create_ui.h"
#include "tessel/ui_samples/lobbies/lobby_prop_controllers_ui.h"
#include "tessel/ui_samples/lobbies/lobby_ui.h"
#include "ui/canvas.h"
#include "ui/dropdown.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {

// The lobby window (team panels, member rows, chat, property editors) and the lobby creation
// form built in code the way the scene holds them, both hidden until used.
struct LobbyWindowsTemplate {
  static constexpr int kSortingOrder = 160;

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<LobbyUi> lobby;
  engine::Ref<LobbyChatUi> chat;
  engine::Ref<LobbyPropControllersUi> properties;
  engine::Ref<LobbyCreateUi> create;

  static LobbyWindowsTemplate Build(engine::GameObject* parent = nullptr);
  // A drop-down with its caption, as the windows use them.
  static ui::Dropdown& Dropdown(const char* name, engine::GameObject& parent, const ui::Placement& at);
};

}  // namespace Tessel::MasterServer
