#include "game/ui/loading_manager.h"

#include "engine/object_map.h"
#include "game/ui/on_click.h"
#include "platform/config.h"

namespace Vellgard {

std::string LoadingManager::APP_URL() { return platform::Config::Default().StorePageUrl(); }

void LoadingManager::Awake() {
  if (engine::GameObject* go = content.Get()) go->SetActive(true);
  OnClick(retryButton, this, &LoadingManager::OnRetry);
  if (engine::GameObject* retry = retryGO.Get()) retry->SetActive(false);
}

void LoadingManager::SetNShow(const std::string& txt, std::function<void()> retryAction, const std::string& retryT) {
  if (ui::Label* label = text.Get()) label->SetText(txt);
  if (engine::GameObject* go = content.Get()) go->SetActive(true);
  onRetry_ = std::move(retryAction);
  if (engine::GameObject* retry = retryGO.Get()) retry->SetActive(static_cast<bool>(onRetry_));
  if (ui::Label* label = retryText.Get()) label->SetText(retryT);
  // Progress turns; a failure message with a button shows no spinner at all, since a still
  // one above the button reads as a frozen client.
  if (JormunLoading* spinner = jormunLoading.Get()) {
    spinner->SetIsRotating(!onRetry_);
    spinner->gameObject().SetActive(!onRetry_);
  }
}

void LoadingManager::Hide() {
  if (engine::GameObject* go = content.Get()) go->SetActive(false);
}

void LoadingManager::Show(bool show) {
  if (engine::GameObject* go = content.Get()) go->SetActive(show);
}

void LoadingManager::OnRetry() {
  if (!onRetry_) return;
  // The action may replace itself (a new SetNShow); run a copy.
  const auto action = onRetry_;
  action();
}

bool LoadingManager::IsShown() const {
  const engine::GameObject* go = content.Get();
  return go != nullptr && go->activeSelf();
}

void LoadingManager::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(content);
  map.Remap(text);
  map.Remap(retryText);
  map.Remap(retryButton);
  map.Remap(retryGO);
  map.Remap(jormunLoading);
}

}  // namespace Vellgard
