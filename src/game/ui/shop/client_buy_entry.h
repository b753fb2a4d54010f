#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/iap/product_id.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// A gem pack for real money, bought through the store.
class ClientBuyEntry final : public engine::Behaviour {
 public:
  PRODUCT_ID productID = PRODUCT_ID::Unset;
  engine::Ref<ui::Button> button;
  engine::Ref<ui::Label> realMoneyPrice;
  engine::Ref<ui::Label> productName;

  void RefreshPrices();
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace Vellgard
