#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/services/i_in_game_text_manager.h"
#include "game/ui/match/in_game_text_entry_new.h"
#include "ui/color.h"

namespace Vellgard {

// A player's pool of floating texts ("level up", kill texts, "No stamina!"). Expired texts
// wait in the pool and are reused oldest-returned first; new ones are made only when it is
// empty.
class InGameTextManager : public engine::Behaviour, public IInGameTextManager {
 public:
  static constexpr float DEFAULT_TEXT_TIME_TO_LIVE = 3.0f;

  // Copied for each new text, under entryParent (this object when unset).
  engine::Ref<InGameTextEntryNew> entryTemplate;
  engine::Ref<engine::GameObject> entryParent;

  void AddText(const std::string& text, ui::Color color) override;
  void RemoveEntry(InGameTextEntryNew& entry);
  void OnTextEntryExpired(InGameTextEntryNew& entry);

  const std::vector<engine::Ref<InGameTextEntryNew>>& Entries() const { return entries; }
  const std::vector<engine::Ref<InGameTextEntryNew>>& Pool() const { return pool; }

 protected:
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  std::vector<engine::Ref<InGameTextEntryNew>> entries;
  std::vector<engine::Ref<InGameTextEntryNew>> pool;
};

}  // namespace Vellgard
