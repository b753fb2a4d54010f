#pragma once

#include <string>

#include "engine/ref.h"
#include "engine/task.h"
#include "engine/vector3.h"
#include "game/system/singleton.h"
#include "game/ui/text_color.h"
#include "ui/color.h"
#include "ui/label.h"

namespace Vellgard {

// The toast banner: a short message that pops in, stays a while and pops out. A new toast
// replaces the current one at once; there is no queue.
class TextManager : public Singleton<TextManager> {
 public:
  engine::Ref<ui::Label> text;
  static constexpr ui::Color kDefaultDarkRed{0.67f, 0.1f, 0.1f, 1.0f};
  ui::Color darkRedColor = kDefaultDarkRed;
  // Seconds of the pop-in, and again of the pop-out.
  float animationDuration = 0.5f;
  engine::Vector3 maxScale{1.1f, 1.1f, 1.1f};

  // With hideTime above 0 the message grows in, is held hideTime seconds of game time and
  // shrinks out; otherwise only its text and colour change.
  void Show(const std::string& message, float hideTime, TEXT_COLOR color);
  void Hide();

  static ui::Color GetTextColor(TEXT_COLOR color);

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Task Animate(float hideTime);
  engine::Task Tween(engine::Vector3 targetScale, float targetAlpha);
};

}  // namespace Vellgard
