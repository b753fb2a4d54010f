#pragma once

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"

namespace Vellgard {

// The controls help. The touch controls come and go with it, so the attack buttons can be
// tried on the character preview while it is open.
class CheatSheet final : public PanelSingleton<CheatSheet> {
 public:
  engine::Ref<ui::Button> okButton;
  engine::Ref<ui::Button> secondaryCloseButton;

  void Show(bool show) override;
  void OnClickAccept();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
