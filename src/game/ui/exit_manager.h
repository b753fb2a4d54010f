#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"

namespace Vellgard {

// The exit dialog, and the back key's reader: each frame a release of the back key (Escape)
// closes the panel shown last, or opens this dialog when no closable panel is open. From the
// menu the dialog quits the application; in a match it deserts the match.
class ExitManager : public PanelSingleton<ExitManager> {
 public:
  engine::Ref<ui::Button> exitButton;
  engine::Ref<ui::Button> cancelButton;
  // Shown only during a match.
  engine::Ref<engine::GameObject> progressGO;

  // The back-key stack.
  static std::vector<PanelCloseAction>& ToBeClosed() { return BackKeyStack::Entries(); }
  // Runs every entry from the last to the first.
  static void CloseAll();
  // What one release of the back key does.
  static void OnBackKey();

  void Show(bool b) override;
  void OnClickExit();
  void OnClickCancel();

 protected:
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
