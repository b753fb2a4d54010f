#pragma once

#include <string>

#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/label.h"

namespace Vellgard {

// The single-message popup for errors and notices.
class PopUpMessage : public PanelSingleton<PopUpMessage> {
 public:
  engine::Ref<ui::Label> text;

  void SetNShow(const std::string& txt);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
