/*
 * Shows one line for each running operation and hides the window when the last one ends. An event
 * brings a promise and an optional text; the line is taken from a pool, filed under the promise's
 * event id and returned to the pool when the promise reports that it is done. The set of visible
 * lines thus decides whether the window is active.
 */
#include "tessel/ui_samples/loading_ui.h"

#include "engine/game_object.h"
#include "tessel/ui_samples/rotating_image_ui.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

namespace {
constexpr float kSpinnerTurnsPerSecond = 2.0f;
}

void LoadingUi::Awake() {
  SubscribeToEvents();
  // Hidden while no line is.
  if (visibleItems_.empty()) gameObject().SetActive(false);
}

void LoadingUi::OnEnable() { transform().SetAsLastSibling(); }

void LoadingUi::OnDestroy() {
  // Empty when nothing was subscribed, in which case there is nothing to remove.
  if (handler_) Zull::Events().Unsubscribe(ZullEventNames::ShowLoading, handler_);
}

void LoadingUi::Update() {
  if (auto* image = RotatingImage.Get()) RotatingImageUi::Turn(image->transform(), kSpinnerTurnsPerSecond);
}

void LoadingUi::SubscribeToEvents() {
  // Makes repeated calls harmless; a second handler would add a second line for each event.
  if (hasSubscribedToEvents_) return;
  hasSubscribedToEvents_ = true;
  const engine::Ref<LoadingUi> self(this);
  handler_ = Zull::Events().Subscribe(ZullEventNames::ShowLoading,
                                      [self](const std::any& arg1, const std::any& arg2) {
                                        auto* window = self.Get();
                                        const auto* promise = std::any_cast<std::shared_ptr<Promise>>(&arg1);
                                        // Payloads of another type and null promises are dropped
                                        // here, so HandleEvent can use the promise without a
                                        // check.
                                        if (window == nullptr || promise == nullptr || *promise == nullptr)
                                          return;
                                        std::optional<std::string> message;
                                        if (const auto* text = std::any_cast<std::string>(&arg2))
                                          message = *text;
                                        window->HandleEvent(*promise, message);
                                      });
}

void LoadingUi::HandleEvent(const std::shared_ptr<Promise>& promise,
                            const std::optional<std::string>& message) {
  // Built on the first event, when the template reference is needed; later events reuse the pool.
  if (!pool_) pool_.emplace(LoadingItemTemplate.Get());
  if (visibleItems_.empty()) gameObject().SetActive(true);
  // The line is filed before subscribing to the promise, so OnLoadingFinished can find it even if
  // the callback comes at once.
  OnLoadingStarted(promise, message.value_or(DefaultLoadingMessage));
  const engine::Ref<LoadingUi> self(this);
  promise->Subscribe([self](const std::shared_ptr<Promise>& done) {
    if (auto* window = self.Get()) window->OnLoadingFinished(done);
  });
}

void LoadingUi::OnLoadingStarted(const std::shared_ptr<Promise>& promise, const std::string& message) {
  LoadingUiItem& item = pool_->GetResource();
  item.Id = promise->EventId();
  if (auto* label = item.Message.Get()) label->SetText(message);
  item.transform().SetParent(ItemsGroup.Get(), false);
  item.transform().SetAsLastSibling();
  // Turned on last, after the text and place in the list are set.
  item.gameObject().SetActive(true);
  visibleItems_[item.Id] = engine::Ref<LoadingUiItem>(&item);
}

void LoadingUi::OnLoadingFinished(const std::shared_ptr<Promise>& promise) {
  const auto it = visibleItems_.find(promise->EventId());
  // An id that is not listed, such as one already finished, is ignored, so no line is stored
  // twice.
  if (it == visibleItems_.end()) return;
  // Copied before the erase, which destroys the map entry that it points to.
  const engine::Ref<LoadingUiItem> item = it->second;
  visibleItems_.erase(it);
  if (auto* line = item.Get()) pool_->Store(*line);
  if (visibleItems_.empty()) gameObject().SetActive(false);
}

}  // namespace Tessel::MasterServer
