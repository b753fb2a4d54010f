#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "tessel/ui_samples/rooms/create_game_progress_ui.h"
#include "tessel/ui_samples/rooms/create_game_ui.h"
#include "tessel/ui_samples/rooms/games_list_ui.h"
#include "ui/canvas.h"

namespace Tessel::MasterServer {

// The games list, the create-game form and the spawn progress window built in code the way
// the scene holds them, all hidden until opened. The form offers the maps it is given.
struct RoomsWindowsTemplate {
  static constexpr int kSortingOrder = 170;

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<GamesListUi> gamesList;
  engine::Ref<CreateGameUi> createGame;
  engine::Ref<CreateGameProgressUi> progress;

  static RoomsWindowsTemplate Build(std::vector<CreateGameUi::MapSelection> maps,
                                    engine::GameObject* parent = nullptr);
};

}  // namespace Tessel::MasterServer
