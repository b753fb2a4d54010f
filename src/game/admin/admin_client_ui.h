#pragma once

#include "game/ui/panel_singleton.h"

namespace Vellgard {

// The administrator client's root panel.
class AdminClientUI final : public PanelSingleton<AdminClientUI> {};

}  // namespace Vellgard
