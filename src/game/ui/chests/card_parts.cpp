/*
 * Builds a card's face and a progress bar from pictures and labels, placed by anchor fractions of
 * their parent. Face creates four children and stores references to them in the card, which later
 * writes sprites, colours and text through those references. Bar nests a fill picture in a track
 * and hands its rectangle to a slider on the track.
 */
#include "game/ui/chests/card_parts.h"

#include "game/ui/chests/item_card.h"

namespace Vellgard {

using ui::Placement;
namespace build = ui::build;

void CardParts::Face(ItemCard& card, engine::GameObject& parent) {
  auto& slot = build::Picture("Slot", parent, Placement::Stretch(), "rarity_slot_common");
  slot.raycastTarget = false;
  // The item spans heights 0.22 to 0.78, between the title ending at 0.22 and the ribbon starting
  // at 0.8, so the three do not overlap.
  auto& item =
      build::Picture("Item", parent, {{0.15f, 0.22f}, {0.85f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "");
  item.preserveAspect = true;
  item.raycastTarget = false;
  auto& ribbon = build::Picture("Ribbon", parent, {{0, 0.8f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                "rarity_ribbon_common");
  ribbon.raycastTarget = false;
  auto& title =
      build::Text("Title", parent, {{0.04f, 0.02f}, {0.96f, 0.22f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "", 20);
  title.bold = true;
  card.slotImage = engine::Ref<ui::Image>(&slot);
  card.itemImage = engine::Ref<ui::Image>(&item);
  card.ribbonImage = engine::Ref<ui::Image>(&ribbon);
  card.title = engine::Ref<ui::Label>(&title);
}

ui::Slider& CardParts::Bar(const std::string& name, engine::GameObject& parent, const Placement& at,
                           ui::Color fill) {
  auto& track = build::Picture(name, parent, at, "", ui::Color{0.08f, 0.08f, 0.1f, 0.9f});
  auto& fillPicture = build::Picture("Fill", track.gameObject(), Placement::Stretch(3), "", fill);
  fillPicture.raycastTarget = false;
  auto& slider = track.gameObject().AddComponent<ui::Slider>();
  slider.fillRect = engine::Ref<ui::RectTransform>(&fillPicture.rectTransform());
  // The bar only displays a value, so the player must not be able to drag it.
  slider.SetInteractable(false);
  return slider;
}

}  // namespace Vellgard
