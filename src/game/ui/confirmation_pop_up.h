#pragma once

#include "game/ui/confirmation_panel.h"

namespace Vellgard {

// The yes/no confirmation popup.
class ConfirmationPopUp : public ConfirmationPanel<ConfirmationPopUp> {};

}  // namespace Vellgard
