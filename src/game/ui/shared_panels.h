#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/ui/confirmation_delete_pop_up.h"
#include "game/ui/confirmation_pop_up.h"
#include "game/ui/exit_manager.h"
#include "game/ui/loading_manager.h"
#include "game/ui/network_error_ui.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/text_manager.h"
#include "ui/canvas.h"

namespace Vellgard {

// The templates of the shared screens, built in code: the popups, the network-error
// indicator and the loading overlay, in that drawing order on one canvas above the screens;
// the exit dialog and the toast banner on a second canvas above the first and above the
// privacy gate, so the back key's dialog and a toast are seen and reached in every loading
// and error state. Each panel's object is built inactive and switched on once its
// references are set, so its start-up hooks see them.
struct SharedPanels {
  // Drawing order, lowest first: these panels, the privacy gate, the version label, then
  // the exit dialog and the toast.
  static constexpr int kSortingOrder = 100;
  static constexpr int kGateSortingOrder = kSortingOrder + 10;
  static constexpr int kVersionSortingOrder = kSortingOrder + 15;
  static constexpr int kTopSortingOrder = kSortingOrder + 20;

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<ui::Canvas> topCanvas;
  engine::Ref<ExitManager> exitDialog;
  engine::Ref<PopUpMessage> popUp;
  engine::Ref<ConfirmationPopUp> confirmation;
  engine::Ref<ConfirmationDeletePopUp> deleteConfirmation;
  engine::Ref<TextManager> toast;
  engine::Ref<NetworkErrorUI> networkError;
  engine::Ref<LoadingManager> loading;

  // The two canvases at the scene's root (or under `parent`) holding every shared panel.
  static SharedPanels Build(engine::GameObject* parent = nullptr);
};

}  // namespace Vellgard
