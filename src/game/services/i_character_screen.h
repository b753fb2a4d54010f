#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The character hub (CharacterUI), the menu's base screen.
class ICharacterScreen {
 public:
  virtual ~ICharacterScreen() = default;
  // With true refreshes the hub's widgets from the held player document; false does nothing.
  virtual void Show(bool show) = 0;
  // CharacterUI.RefreshKills.
  virtual void RefreshKills() = 0;
  // The character preview hides while a screen over the hub shows.
  virtual void ShowCharacterPreview(bool /*show*/) {}
};

class NullCharacterScreen final : public ICharacterScreen {
 public:
  void Show(bool) override {}
  void RefreshKills() override {}
};

using CharacterScreen = ServiceSlot<ICharacterScreen, NullCharacterScreen>;

}  // namespace Vellgard
