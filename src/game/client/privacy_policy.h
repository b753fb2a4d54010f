#pragma once

#include <functional>

#include "engine/ref.h"
#include "game/ui/panel_singleton.h"

namespace ui {
class Button;
}

namespace Vellgard {

// The privacy gate: stays until accepted; there is no decline, and the back key does not
// close it (it opens the exit dialog above it instead).
class PrivacyPolicy : public PanelSingleton<PrivacyPolicy> {
 public:
  static constexpr const char* PRIVACY_POLICY_KEY = "privacyPolicy12gaweg234r3fawfefawefaw";

  engine::Ref<ui::Button> acceptButton;
  engine::Ref<ui::Button> readButton;
  std::function<void()> OnAccepted;

  void OnClickAccept();
  void OnClickRead();

  // A new privacy panel on its own canvas, shown once it has started.
  static PrivacyPolicy& Build();

 protected:
  void Initialize() override;
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
