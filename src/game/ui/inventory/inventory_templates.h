#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/ui/character_preview.h"
#include "game/ui/inventory/equip_pop_up_message.h"
#include "game/ui/inventory/inventory_item_ui.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/inventory/item_detail.h"
#include "game/ui/inventory/player_stat_ui.h"

namespace Vellgard {

// The equipment screens built in code for a portrait phone: the equipment screen with its
// slots, tabs, totals and card grid, the item detail, the equip choice and the item card.
struct InventoryTemplates {
  engine::Ref<InventoryUI> inventory;
  engine::Ref<PlayerStatUI> stats;
  engine::Ref<ItemDetail> itemDetail;
  engine::Ref<EquipPopUpMessage> equipChoice;

  // One item card under the parent.
  static InventoryItemUI& BuildCard(engine::GameObject& parent);
  // A count badge in the parent's top right corner, `at` from it.
  static NotifyIcon& Badge(engine::GameObject& parent, ui::Vector2 at, float size = 40);
  // The three panels on the screens' canvas; the preview is moved aside while the
  // equipment screen is shown.
  static InventoryTemplates Build(engine::GameObject& canvas, const engine::Ref<CharacterPreview>& preview);
};

}  // namespace Vellgard
