#pragma once

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "game/system/singleton.h"
#include "game/ui/tutorial_element.h"
#include "ui/rect_transform.h"

namespace Vellgard {

// The arrow that points at the current hint's button, shown after a delay of real time.
class TutorialArrow final : public Singleton<TutorialArrow> {
 public:
  // The arrow's rectangle, anchored at the bottom left of its canvas.
  engine::Ref<ui::RectTransform> arrowT;
  engine::Ref<engine::GameObject> arrowGO;

  // Stops any earlier pointing, so only the latest target is pointed at.
  void PointAt(TutorialElement& element, float delay);
  void Show(bool show, float delay);
  void Hide();
  bool IsShown() const;
  const engine::Ref<TutorialElement>& TargetElement() const { return targetElement_; }

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Task ShowAfter(float delay);

  engine::Ref<TutorialElement> targetElement_;
};

}  // namespace Vellgard
