#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// A shop entry bought with coins or gems: a button, a price and a name.
class InGameBuyEntry : public engine::Behaviour {
 public:
  engine::Ref<ui::Button> button;
  engine::Ref<ui::Label> priceTxt;
  engine::Ref<ui::Label> nameTxt;

  virtual void Set() = 0;
  virtual void OnClick();
  // 0 reads "Free".
  void SetPrice(std::int32_t cost);
  void SetName(const std::string& text);

 protected:
  void Start() override;
};

}  // namespace Vellgard
