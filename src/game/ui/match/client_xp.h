#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Vellgard {

// The local player's experience bar and level, shown once the local player attaches.
class ClientXP : public PanelSingleton<ClientXP> {
 public:
  engine::Ref<ui::Image> xpFill;
  engine::Ref<ui::Label> levelText;

  void SetXP(float ratio);
  void SetLevel(std::int32_t level);

 protected:
  void Initialize() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Subscription clientAttached_;
};

}  // namespace Vellgard
