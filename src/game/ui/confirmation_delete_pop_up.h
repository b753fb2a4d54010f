#pragma once

#include "engine/ref.h"
#include "game/ui/confirmation_panel.h"
#include "ui/input_field.h"

namespace Vellgard {

// The account-deletion question: confirming needs the word "delete" typed (in any case).
class ConfirmationDeletePopUp : public ConfirmationPanel<ConfirmationDeletePopUp> {
 public:
  static constexpr const char* NEEDED_TEXT = "delete";

  engine::Ref<ui::InputField> inputField;

  void OnClickConfirm() override;

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
