#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/loading_ui.h"
#include "tessel/ui_samples/zull_ui.h"
#include "ui/canvas.h"

namespace Tessel::MasterServer {

// The package's interface root with its dialog and loading windows, built in code the way
// the scene holds them: one canvas above the game's screens, the root switched on once its
// windows are set.
struct ZullUiTemplate {
  static constexpr int kSortingOrder = 200;

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<ZullUi> root;
  engine::Ref<DialogBoxUi> dialogBox;
  engine::Ref<LoadingUi> loading;

  // A new canvas at the scene's root (or under `parent`).
  static ZullUiTemplate Build(engine::GameObject* parent = nullptr);
};

}  // namespace Tessel::MasterServer
