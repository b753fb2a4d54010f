#include "game/ui/inventory/item_upgrade_bar.h"

#include <algorithm>

#include "engine/time.h"
#include "game/game_settings/item_registry.h"
#include "game/ui/number_text.h"

namespace Vellgard {

void ItemUpgradeBar::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(levelText);
  map.Remap(progressText);
  map.Remap(targetImage);
}

void ItemUpgradeBar::OnEnable() {
  isEnabled_ = true;
  RefreshFlicker();
}

void ItemUpgradeBar::Set(const UnlockedItemDbEntry& entry, const ItemSettings& settings) {
  Set(entry.Count, entry.Level, settings.Rarity());
}

void ItemUpgradeBar::Set(std::int32_t cards, std::int32_t level, std::int32_t rarity) {
  SetLevel(level);
  ui::Label* progress = progressText.Get();
  ui::Image* fill = targetImage.Get();
  if (level > 8) {
    if (progress != nullptr) progress->SetText("Max Level!");
    if (fill != nullptr) fill->SetFillAmount(0);
    upgradeAvailable_ = false;
  } else {
    const std::int32_t needed = ItemRegistry::GetCardsNeededForUpgrade(rarity, level);
    if (cards < needed) {
      if (progress != nullptr) progress->SetText(std::to_string(cards) + " / " + std::to_string(needed));
      if (fill != nullptr) fill->SetFillAmount(static_cast<float>(cards) / static_cast<float>(needed));
      upgradeAvailable_ = false;
    } else {
      if (progress != nullptr) progress->SetText("Upgradable!");
      if (fill != nullptr) fill->SetFillAmount(1);
      upgradeAvailable_ = true;
    }
  }
  RefreshFlicker();
}

void ItemUpgradeBar::SetLevel(std::int32_t level) {
  // Mid-flicker the fill shows a blend: the base colour is only read while none runs.
  const auto* fill = targetImage.Get();
  if (fill != nullptr && !flickerTask_) originalColor_ = fill->color;
  if (auto* label = levelText.Get()) NumberText::SetText(*label, level);
}

float ItemUpgradeBar::Slider() const {
  const auto* fill = targetImage.Get();
  return fill != nullptr ? fill->fillAmount() : 0.0f;
}

void ItemUpgradeBar::RefreshFlicker() {
  if (!isEnabled_) return;
  SetFill(originalColor_);
  StopFlicker();
  if (upgradeAvailable_) StartFlicker();
}

void ItemUpgradeBar::StartFlicker() {
  if (!flickerTask_ && gameObject().activeInHierarchy()) flickerTask_ = StartTask(FlickerEffect());
}

void ItemUpgradeBar::StopFlicker() {
  StopTask(flickerTask_);
  flickerTask_ = {};
}

void ItemUpgradeBar::SetFill(ui::Color color) {
  if (auto* fill = targetImage.Get()) fill->color = color;
}

engine::Task ItemUpgradeBar::FlickerEffect() {
  const float half = flickerInterval / 2;
  bool towardTarget = true;
  while (true) {
    float t = 0;
    while (t < half) {
      const float k = std::clamp(t / half, 0.0f, 1.0f);
      SetFill(towardTarget ? ui::Color::Lerp(originalColor_, targetColor, k)
                           : ui::Color::Lerp(targetColor, originalColor_, k));
      t += engine::Time::deltaTime() * fadeSpeed;
      co_await engine::NextFrame{};
    }
    towardTarget = !towardTarget;
  }
}

}  // namespace Vellgard
