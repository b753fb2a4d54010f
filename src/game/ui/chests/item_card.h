#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/game_settings/item_type.h"
#include "ui/button.h"
#include "ui/color.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Vellgard {

class CompleteItem;

// The card picture of an item: title, item image, rarity slot and ribbon. Shared by the
// reveal, the challenge cards and the offers.
class ItemCard : public engine::Behaviour {
 public:
  static constexpr ui::Color kUndiscovered{0.227f, 0.227f, 0.227f, 1};

  engine::Ref<ui::Label> title;
  engine::Ref<ui::Image> itemImage;
  engine::Ref<ui::Image> slotImage;
  engine::Ref<ui::Image> ribbonImage;
  engine::Ref<ui::Button> button;
  ui::Color originalColor = ui::Color::White();

  virtual void OnClick() {}

  void SetItem(const CompleteItem& item, bool discovered);
  void SetTitle(const std::string& text);
  void SetItemImage(const std::string& sprite, bool discovered);
  void SetSlot(std::int32_t rarity, bool discovered);
  void SetRibbon(std::int32_t rarity, bool discovered);
  void AdjustImageRotation(ITEM_TYPE category);
  void SetSlotAvailability(bool available);
  // The slot takes pointer hits when set; the card's own button is switched off.
  void MakeClickable(bool clickable);

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
