#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "game/game_settings/item_settings.h"
#include "game/network/data_packets/unlocked_item_db_entry.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Vellgard {

// The card progress toward an item's next level; its fill flickers while the upgrade is
// affordable in cards.
class ItemUpgradeBar final : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> levelText;
  engine::Ref<ui::Label> progressText;
  // The fill, 0 to 1, which also flickers.
  engine::Ref<ui::Image> targetImage;
  ui::Color targetColor{1, 0, 0, 1};
  float flickerInterval = 3.0f;
  float fadeSpeed = 5.0f;

  void Set(const UnlockedItemDbEntry& entry, const ItemSettings& settings);
  void Set(std::int32_t cards, std::int32_t level, std::int32_t rarity);
  void SetLevel(std::int32_t level);
  void Show(bool show) { gameObject().SetActive(show); }
  float Slider() const;
  bool UpgradeAvailable() const { return upgradeAvailable_; }
  bool IsFlickering() const { return static_cast<bool>(flickerTask_); }
  void RefreshFlicker();
  void StartFlicker();
  void StopFlicker();

 protected:
  void OnEnable() override;
  // The flicker ends with the object.
  void OnDisable() override {
    isEnabled_ = false;
    flickerTask_ = {};
  }
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Task FlickerEffect();
  void SetFill(ui::Color color);

  ui::Color originalColor_ = ui::Color::White();
  engine::TaskHandle flickerTask_;
  bool upgradeAvailable_ = false;
  bool isEnabled_ = false;
};

}  // namespace Vellgard
