/*
 * Places an arrow on a tutorial element after a delay. PointAt stores the target and calls Show,
 * which cancels any pending task, hides the arrow and starts ShowAfter; that task positions the
 * arrow before making it visible.
 */
#include "game/ui/tutorial_arrow.h"

namespace Vellgard {

void TutorialArrow::Awake() {
  if (auto* arrow = arrowGO.Get()) arrow->SetActive(false);
}

void TutorialArrow::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(arrowT);
  map.Remap(arrowGO);
  map.Remap(targetElement_);
}

void TutorialArrow::PointAt(TutorialElement& element, float delay) {
  targetElement_ = engine::Ref<TutorialElement>(&element);
  Show(true, delay);
}

void TutorialArrow::Show(bool show, float delay) {
  // Without this, an arrow still waiting out its delay would appear after a hide or a newer call.
  StopAllTasks();
  Hide();
  if (show && gameObject().activeInHierarchy()) StartTask(ShowAfter(delay));
}

void TutorialArrow::Hide() {
  if (auto* arrow = arrowGO.Get()) arrow->SetActive(false);
}

bool TutorialArrow::IsShown() const {
  const auto* arrow = arrowGO.Get();
  return arrow != nullptr && arrow->activeSelf();
}

engine::Task TutorialArrow::ShowAfter(float delay) {
  co_await engine::WaitSecondsRealtime{delay};
  // Target and arrow are looked up only after the wait, as either may be gone by then.
  TutorialElement* element = targetElement_.Get();
  ui::RectTransform* arrow = arrowT.Get();
  if (element == nullptr || arrow == nullptr || element->arrowSpot == nullptr) co_return;
  // Both rectangles are in canvas units, so the spot's centre is the arrow's position.
  arrow->anchoredPosition = element->arrowSpot->WorldRect().center();
  if (auto* go = arrowGO.Get()) go->SetActive(true);
}

}  // namespace Vellgard
