#pragma once

#include "game/ui/panel_singleton.h"

namespace Vellgard {

// Base of the administrator's screens, one instance per screen type.
template <class T>
class AdminClientScreen : public PanelSingleton<T> {};

}  // namespace Vellgard
