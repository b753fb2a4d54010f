#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// A yes/no dialog that asks whether to pay coins and runes; yes runs the given action.
class PayConfirmation final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<ui::Button> yesButton;
  engine::Ref<ui::Button> noButton;
  engine::Ref<ui::Label> payText;
  std::function<void()> callback;

  void SetNShow(int coins, int runes, std::function<void()> cb);
  // "Pay 5 coins and 2 runes?"; a currency at 0 or below is left out.
  static std::string ConstructString(int coins, int runes);
  void Show(bool b);
  void Hide() { Show(false); }
  void OnClickYes();
  void OnClickNo() { Hide(); }

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
