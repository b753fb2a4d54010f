/*
 * Drives the heading of the equipment screen. OnSlotChanged looks the slot up in two static tables
 * for its name and description, and shows the weapon tabs and their marker for the main weapon
 * slot alone. SetFocusTab moves the marker to the tab of a weapon kind; it changes no items, so
 * filtering by kind has to be done by the caller.
 */
#include "game/ui/inventory/inventory_subcategory_ui.h"

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"

namespace Vellgard {

namespace {

using Names = Tessel::Utils::OrderedMap<ITEM_TYPE, std::string>;

// Takes plain literals so that the tables below stay short; each is converted to a std::string
// when it is stored.
Names MakeNames(std::initializer_list<std::pair<ITEM_TYPE, const char*>> entries) {
  Names names;
  for (const auto& [slot, text] : entries) names.Set(slot, text);
  return names;
}

}  // namespace

const Names& InventorySubcategoryUI::ITEM_TYPE_NAMES() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const Names names = MakeNames({
      {ITEM_TYPE::AMULET, "Jewelry"},
      {ITEM_TYPE::BEARD, "Beard"},
      {ITEM_TYPE::HAIR, "Hair"},
      {ITEM_TYPE::HELMET, "Helmet"},
      {ITEM_TYPE::MAIN_WEAPON, "Weapons"},
      {ITEM_TYPE::OFF_HAND_WEAPON, "Off-hand weapon"},
      {ITEM_TYPE::SHOULDERS, "Cloak"},
      {ITEM_TYPE::TORSO, "Armor"},
  });
  return names;
}

const Names& InventorySubcategoryUI::ITEM_TYPE_DESCRIPTIONS() {
  static const Names descriptions = MakeNames({
      {ITEM_TYPE::AMULET,
       "Bling that bites back - because who needs luck when you have enchanted trinkets that make your "
       "enemies' "
       "lives miserable?"},
      {ITEM_TYPE::BEARD,
       "The longer the beard, the scarier the warrior - and also the more likely it'll double as a napkin "
       "for your "
       "victory feast."},
      {ITEM_TYPE::HAIR,
       "Let your locks flow like the rivers of blood you leave in your wake - because even fierce warriors "
       "need a "
       "good hair day."},
      {ITEM_TYPE::HELMET,
       "Keep your head off the menu for ravens\n- because brains are for plotting, not pecking."},
      {ITEM_TYPE::MAIN_WEAPON,
       "Pick your weapons wisely - because a sharp wit won't always fend off an angry troll. Equip up to two "
       "weapons."},
      {ITEM_TYPE::OFF_HAND_WEAPON, "Off-hand weapon"},
      {ITEM_TYPE::SHOULDERS,
       "Stay warm, look fierce - because even in battle, style shouldn't take a backseat. Just don't trip "
       "over it "
       "while chasing glory."},
      {ITEM_TYPE::TORSO,
       "Like a second skin, but much harder to peel off - perfect for when your enemies mistake you for a "
       "stubborn "
       "oyster."},
  });
  return descriptions;
}

void InventorySubcategoryUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(title);
  map.Remap(tabline);
  map.Remap(subHeading);
  for (auto& slot : weaponTypeSlots) map.Remap(slot);
  map.Remap(focusTab);
}

void InventorySubcategoryUI::OnSlotChanged(ITEM_TYPE slot) {
  currentSlotID_ = slot;
  // A slot without a name is logged and leaves the previous title standing, while the tabs and
  // description are still updated.
  if (const std::string* name = ITEM_TYPE_NAMES().Find(slot)) {
    if (auto* label = title.Get()) label->SetText(*name);
  } else {
    Log::Error("Invalid slot: " + EnumExt::NameOf(slot), LogCategory::UI);
  }
  // The off-hand slot doesn't count as weapons here: it has a name and a description but gets no
  // tabs.
  const bool weapons = slot == ITEM_TYPE::MAIN_WEAPON;
  if (auto* strip = tabline.Get()) strip->SetActive(weapons);
  // Opening the weapons puts the marker back on the tab of kind None, whichever tab was marked
  // before.
  if (weapons) SetFocusTab(WEAPON_TYPE::None);
  if (auto* marker = focusTab.Get()) marker->gameObject().SetActive(weapons);
  if (auto* label = subHeading.Get()) {
    // A missing description clears the label, so the text of the previous slot doesn't remain.
    const std::string* description = ITEM_TYPE_DESCRIPTIONS().Find(slot);
    label->SetText(description != nullptr ? *description : std::string());
  }
}

void InventorySubcategoryUI::SetFocusTab(WEAPON_TYPE kind) {
  ui::RectTransform* marker = focusTab.Get();
  if (marker == nullptr) return;
  // The first tab of the wanted kind wins. If none matches, the marker stays where it was.
  for (const auto& slot : weaponTypeSlots) {
    const WeaponTypeSlotUI* tab = slot.Get();
    if (tab == nullptr || tab->weaponType != kind) continue;
    // Only x is copied and the marker keeps its own height. This works while the marker's anchor
    // and the tabs' anchors lie at the same x.
    marker->anchoredPosition.x = tab->GetComponent<ui::RectTransform>()->anchoredPosition.x;
    return;
  }
}

}  // namespace Vellgard
