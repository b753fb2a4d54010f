#pragma once

#include <memory>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/shop/player_funds_ui.h"
#include "game/ui/shop/shop_ui.h"
#include "game/ui/shop/treasure_chest_detail.h"

namespace Vellgard {

// The shop, its chest detail popup and the funds bar, built in code. The shop's list, top
// to bottom: the offers, the chests, the gem packs and the coin packages.
struct ShopTemplates {
  static constexpr float kListHeight = 1900;

  static engine::Ref<ShopUI> BuildShop(engine::GameObject& canvas,
                                       std::shared_ptr<IRootConnection> connection);
  static engine::Ref<TreasureChestDetail> BuildChestDetail(engine::GameObject& canvas);
  // The coin and gem counters along the top of the menu, with the flying coin and gem.
  static engine::Ref<PlayerFundsUI> BuildFunds(engine::GameObject& canvas);
};

}  // namespace Vellgard
