/*
 * Writes and reads the label of one kill log line; without a label, Set does nothing and Text
 * gives an empty string.
 */
#include "game/ui/match/in_game_log_entry.h"

#include "engine/object_map.h"

namespace Vellgard {

void InGameLogEntry::Set(const std::string& line) {
  if (ui::Label* label = text.Get()) label->SetPlainText(line);
}

std::string InGameLogEntry::Text() const {
  const ui::Label* label = text.Get();
  return label != nullptr ? label->text() : std::string();
}

void InGameLogEntry::RemapReferences(const engine::ObjectMap& map) { map.Remap(text); }

}  // namespace Vellgard
