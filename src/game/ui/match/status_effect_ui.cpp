/*
 * Shows one effect as an icon with a fill that shrinks between a start and an end frame. Set
 * starts the slot at full, UpdateFill turns the current frame into the share left, and Disable
 * hides the slot and stops further updates.
 */
#include "game/ui/match/status_effect_ui.h"

#include "engine/object_map.h"

namespace Vellgard {

void StatusEffectUI::Set(std::int32_t instanceID, const std::string&, std::int32_t start, std::int32_t end,
                         std::shared_ptr<const engine::Sprite> icon, ui::Color color, ui::Color,
                         STATUS_EFFECT_ID effect) {
  statusEffectInstanceID = instanceID;
  effectID = effect;
  startFrame = start;
  endFrame = end;
  if (engine::SpriteRenderer* background = backgroundImage.Get()) {
    background->SetSprite(std::move(icon));
    background->SetColor(color);
  }
  SetFillAmount(1);
  // The fill takes the effect's colour but its own opacity, so the icon behind it stays visible.
  if (engine::SpriteRenderer* fill = fillImage.Get()) fill->SetColor({color.r, color.g, color.b, FILL_ALPHA});
  gameObject().SetActive(true);
  isEnabled = true;
}

void StatusEffectUI::SetFillAmount(float f) {
  std::shared_ptr<const engine::Sprite> chosen;
  if (f > 0.75f) {
    chosen = fillSprites[0];
  } else if (f > 0.5f) {
    chosen = fillSprites[1];
  } else if (f > 0.25f) {
    chosen = fillSprites[2];
  } else if (f > 0) {
    chosen = fillSprites[3];
  }
  engine::SpriteRenderer* fill = fillImage.Get();
  // Skips the renderer while the step is unchanged. At 0 or below no sprite is chosen, and the
  // renderer is switched off.
  if (fill == nullptr || fill->sprite() == chosen) return;
  fill->SetSprite(chosen);
  fill->SetEnabled(chosen != nullptr);
}

void StatusEffectUI::UpdateFill(std::int32_t frameNow) {
  if (!isEnabled || endFrame == -1) return;
  const float elapsed = static_cast<float>(frameNow - startFrame);
  const float length = static_cast<float>(endFrame - startFrame);
  // With start 100 and end 300, frame 160 leaves 1 - 60/200 = 0.7, which picks entry 1.
  SetFillAmount(1.0f - elapsed / length);
}

void StatusEffectUI::Disable() {
  isEnabled = false;
  gameObject().SetActive(false);
}

void StatusEffectUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(fillImage);
  map.Remap(backgroundImage);
}

}  // namespace Vellgard
