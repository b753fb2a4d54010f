#pragma once

#include "game/services/i_loading_overlay.h"

namespace Vellgard {

// The loading overlay behind the interface the account and the requests use.
class LoadingOverlayService final : public ILoadingOverlay {
 public:
  void Show(const std::string& text, const std::string& retryLabel, std::function<void()> retryAction) override;
  void Hide() override;
};

}  // namespace Vellgard
