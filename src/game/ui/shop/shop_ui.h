#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/vector2.h"
#include "game/game_settings/gold_registry.h"
#include "game/iap/product_id.h"
#include "game/network/data_packets/offer_db_entry.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/inventory/notify_icon.h"
#include "game/ui/panel_singleton.h"
#include "tessel/networking/response_status.h"
#include "tessel/utils/ordered_map.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_rect.h"

namespace Vellgard {

struct TreasureSettings;
class ClientBuyEntry;
class OfferBuyEntry;

// The menu's shop: gem packs for real money, coin packages, the player's offers and the
// treasure chests. It sends the coin, chest and offer purchases and the offer list request
// to the root server, counts down to the offers' expiry and hands every bought loot to the
// treasure reveal.
class ShopUI final : public PanelSingleton<ShopUI> {
 public:
  static const Tessel::Utils::OrderedMap<PRODUCT_ID, std::int32_t>& PRODUCT_VALUES();
  static constexpr engine::Vector2 GOLD_POSITION{0, 0};
  static constexpr engine::Vector2 GEM_POSITION{0, 0.34f};
  static constexpr engine::Vector2 TREASURE_POSITION{0, 0.8f};
  static constexpr float SCROLL_DURATION = 1.0f;

  static inline engine::Event<> OnNewOffersLoaded;
  engine::Event<> OnShopShown;

  std::vector<engine::Ref<ClientBuyEntry>> entries;
  std::vector<engine::Ref<OfferBuyEntry>> offerEntries;
  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Button> thirdCloseButton;
  engine::Ref<ui::Button> inventoryButton;
  engine::Ref<ui::Label> offerCountdownTxt;
  // The badge: shown with its text when new offers are due.
  engine::Ref<NotifyIcon> notifyIcon;
  engine::Ref<ui::ScrollRect> scrollRect;

  // The root connection's requests go through this connection.
  void SetConnection(std::shared_ptr<IRootConnection> connection) { connection_ = std::move(connection); }

  void Show(bool b) override;
  void ShowAndScrollTo(engine::Vector2 target);
  void ShowAndScrollToGems() { ShowAndScrollTo(GEM_POSITION); }
  void ShowAndScrollToGold() { ShowAndScrollTo(GOLD_POSITION); }
  void ShowAndScrollToTreasures() { ShowAndScrollTo(TREASURE_POSITION); }
  // source: where the coins fly from, in canvas units.
  void BuyGold(const GoldPackage& package, engine::Vector2 source);
  void BuyTreasure(std::shared_ptr<const TreasureSettings> treasure);
  void BuyOffer(const OfferDbEntry& offer);
  void DoBuyOffer(const OfferDbEntry& offer);
  void LoadOffers();
  void LoadNewOffers();
  void LoadOfferUI();
  void RefreshNotifications();
  void UpdateTimeLeftText();
  void OnClickInventory();

  bool Initialized() const { return initialized; }
  bool OfferTimerOn() const { return offerTimerON; }
  float OfferTimer() const { return offerTimer; }
  bool IsScrolling() const { return isScrolling; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  std::shared_ptr<IRootConnection> connection_;
  bool initialized = false;
  bool offerTimerON = false;
  float offerTimer = 0;
  bool isScrolling = false;
  float scrollStartTime = 0;
  engine::Vector2 scrollTargetPosition;
};

}  // namespace Vellgard
