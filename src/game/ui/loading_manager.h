#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/system/singleton.h"
#include "game/ui/jormun_loading.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// The blocking loading overlay: a message with a turning spinner while work is under way,
// or a retry button and no spinner when the work failed. It is up from the moment it
// is created until someone hides it; it does not take part in the back-key stack.
class LoadingManager : public Singleton<LoadingManager> {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<ui::Label> text;
  engine::Ref<ui::Label> retryText;
  engine::Ref<ui::Button> retryButton;
  engine::Ref<engine::GameObject> retryGO;
  engine::Ref<JormunLoading> jormunLoading;

  // The app's store page (configured endpoint "storePageUrl").
  static std::string APP_URL();

  // Shows `txt`; with a retry action the button (labelled `retryT`) is shown and the
  // spinner is hidden (and still), without one the button is hidden and the spinner turns.
  void SetNShow(const std::string& txt, std::function<void()> retryAction = {}, const std::string& retryT = "Retry");
  void Hide();
  void Show(bool show);
  // What the retry button does: runs the stored action; the overlay stays as it is.
  void OnRetry();

  bool IsShown() const;
  bool HasRetryAction() const { return static_cast<bool>(onRetry_); }

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  std::function<void()> onRetry_;
};

}  // namespace Vellgard
