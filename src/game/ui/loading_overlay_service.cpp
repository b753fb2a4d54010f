/*
 * Forwards show and hide calls from the ILoadingOverlay interface to the LoadingManager singleton,
 * and quietly drops them while there is no instance.
 */
#include "game/ui/loading_overlay_service.h"

#include "game/ui/loading_manager.h"

namespace Vellgard {

void LoadingOverlayService::Show(const std::string& text, const std::string& retryLabel,
                                 std::function<void()> retryAction) {
  if (auto overlay = LoadingManager::Instance()) overlay->SetNShow(text, std::move(retryAction), retryLabel);
}

void LoadingOverlayService::Hide() {
  if (auto overlay = LoadingManager::Instance()) overlay->Hide();
}

}  // namespace Vellgard
