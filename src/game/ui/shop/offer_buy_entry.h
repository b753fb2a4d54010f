#pragma once

#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/data_packets/offer_db_entry.h"
#include "game/network/data_packets/offer_type.h"
#include "game/ui/chests/item_card.h"
#include "game/ui/shop/in_game_buy_entry.h"
#include "ui/image.h"

namespace Vellgard {

// The shop's offer of one kind: an item card with its count and price.
class OfferBuyEntry final : public InGameBuyEntry {
 public:
  OFFER_TYPE offerType = OFFER_TYPE::RewardedAd;
  engine::Ref<ItemCard> card;
  engine::Ref<engine::GameObject> howManyGO;
  engine::Ref<ui::Image> currencyIcon;
  std::string coinSprite = "icon_coin";
  std::string gemSprite = "icon_gem";
  std::string adSprite = "icon_ad";
  // Shown while the offer is paid for by a video.
  engine::Ref<engine::GameObject> attention;
  std::optional<OfferDbEntry> offerData;

  void Refresh();
  void Set() override;
  void OnClick() override;
};

}  // namespace Vellgard
