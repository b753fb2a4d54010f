#pragma once

#include "engine/event.h"

namespace Vellgard {

// ClientStarter.OnMainMenuShown: the start-up raises it once the main menu is shown; the
// audio starts the menu music and the notifications reschedule on it.
struct StartUpEvents {
  static inline engine::Event<> OnMainMenuShown;
};

}  // namespace Vellgard
