/*
 * Shows one message on a label and animates its scale and alpha with tasks. Show writes text and
 * colour, then starts Animate, which runs Tween up to full size, waits, runs Tween back to nothing
 * and empties the text. All of them work on the same label, so Show stops the running tasks first.
 */
#include "game/ui/text_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace Vellgard {

namespace {
// Smoothstep: slow at both ends, with t clamped to 0..1. A quarter of the way, t = 0.25, gives
// 0.1875 - 0.03125 = 0.15625.
float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return 3 * t * t - 2 * t * t * t;
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

ui::Color TextManager::GetTextColor(TEXT_COLOR color) {
  switch (color) {
    case TEXT_COLOR::White: return ui::Color::White();
    case TEXT_COLOR::Yellow: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    case TEXT_COLOR::Red:
      // Being static, this needs the instance for its configured red and falls back to the default
      // without one.
      if (auto instance = Instance()) return instance->darkRedColor;
      return kDefaultDarkRed;
  }
  return ui::Color::White();
}

void TextManager::Awake() {
  if (ui::Label* label = text.Get()) {
    label->SetText({});
    label->transform().SetLocalScale({0, 0, 0});
    label->SetEnabled(true);
  }
}

void TextManager::Show(const std::string& message, float hideTime, TEXT_COLOR color) {
  // An older animation left running would shrink the new message and clear its text.
  StopAllTasks();
  ui::Label* label = text.Get();
  if (label == nullptr) return;
  label->SetText(message);
  label->color = color == TEXT_COLOR::Red ? darkRedColor : GetTextColor(color);
  if (hideTime > 0) StartTask(Animate(hideTime));
}

void TextManager::Hide() {
  if (ui::Label* label = text.Get()) label->SetText({});
}

engine::Task TextManager::Tween(engine::Vector3 targetScale, float targetAlpha) {
  // The reference is checked again after each frame's wait, since the label can be destroyed
  // meanwhile.
  engine::Ref<ui::Label> label = text;
  if (label == nullptr) co_return;
  const engine::Vector3 startScale = label->transform().localScale();
  const ui::Color startColor = label->color;
  const ui::Color targetColor = startColor.WithAlpha(targetAlpha);
  const float d = animationDuration;
  float elapsed = 0;
  while (elapsed < d) {
    elapsed += engine::Time::deltaTime();
    const float t = Ease(d > 0 ? elapsed / d : 1.0f);
    label->transform().SetLocalScale(Lerp(startScale, targetScale, t));
    label->color = ui::Color::Lerp(startColor, targetColor, t);
    co_await engine::NextFrame{};
    if (label == nullptr) co_return;
  }
  // Sets the exact end values, also when a duration of 0 skips the loop.
  label->transform().SetLocalScale(targetScale);
  label->color = targetColor;
}

engine::Task TextManager::Animate(float hideTime) {
  engine::Ref<ui::Label> label = text;
  if (label == nullptr) co_return;
  // Pop-in from nothing, transparent.
  label->transform().SetLocalScale({0, 0, 0});
  // Only the alpha changes, so the colour chosen in Show survives the fade.
  label->color = label->color.WithAlpha(0);
  co_await Tween(maxScale, 1);
  co_await engine::WaitSeconds{hideTime};
  co_await Tween({0, 0, 0}, 0);
  if (label != nullptr) label->SetText({});
}

void TextManager::RemapReferences(const engine::ObjectMap& map) { map.Remap(text); }

}  // namespace Vellgard
