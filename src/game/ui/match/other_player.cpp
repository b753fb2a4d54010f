/*
 * Fills two labels with a name and a kill total, skipping a label whose reference is empty.
 */
#include "game/ui/match/other_player.h"

#include "engine/object_map.h"

namespace Vellgard {

void OtherPlayer::Set(const std::string& name, std::int32_t kills) {
  SetName(name);
  SetKills(kills);
}

void OtherPlayer::SetName(const std::string& name) {
  // Names go through SetPlainText so that tags typed by a player are not read as markup.
  if (ui::Label* label = nameText.Get()) label->SetPlainText(name);
}

void OtherPlayer::SetKills(std::int32_t kills) {
  if (ui::Label* label = killText.Get()) label->SetText(std::to_string(kills));
}

void OtherPlayer::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(nameText);
  map.Remap(killText);
}

}  // namespace Vellgard
