#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/ui/shop/in_game_buy_entry.h"
#include "ui/image.h"

namespace Vellgard {

struct TreasureSettings;

// A treasure chest of the shop: its picture, name and gem price; a tap opens its detail.
class TreasureBuyEntry final : public InGameBuyEntry {
 public:
  std::shared_ptr<const TreasureSettings> treasure;
  // Without a chest, the registry's chest of this id once the entry first shows: the shop
  // is built before the content is read.
  std::int32_t treasureID = 0;
  engine::Ref<engine::Transform> itemT;
  engine::Ref<ui::Image> ribbonImage;
  engine::Ref<ui::Image> slotImage;
  engine::Ref<engine::GameObject> currentGO;

  void Set(std::shared_ptr<const TreasureSettings> chest);
  void Set() override;
  // The chest's shop picture, by name, in place of the shown one.
  void SetItemTemplate(const std::string& picture);
  void SetSlotImage(const std::string& sprite);
  void SetRibbonImage(const std::string& sprite);
  void OnClick() override;
};

}  // namespace Vellgard
