/*
 * Writes the name and tints the ring and XP bar of a player's label, skipping parts whose
 * reference is empty.
 */
#include "game/ui/match/player_ui.h"

#include "engine/object_map.h"

namespace Vellgard {

void PlayerUI::SetPlayerName(const std::string& name) {
  if (ui::WorldLabel* label = playerNameText.Get()) label->SetPlainText(name);
}

void PlayerUI::SetHitboxGlow(bool isFriendly) {
  if (engine::SpriteRenderer* ring = hitboxImage.Get()) ring->SetColor(isFriendly ? kFriend : kFoe);
}

// The local player's ring gets the friend colour. A later SetHitboxGlow(false) would turn it red
// again, since both methods write the same ring colour.
void PlayerUI::SetAsMyPlayer() {
  if (engine::SpriteRenderer* ring = hitboxImage.Get()) ring->SetColor(kFriend);
  if (engine::SpriteRenderer* bar = xpBarRenderer.Get()) bar->SetColor(engine::Color::White());
  if (ui::WorldLabel* label = playerNameText.Get()) label->color = engine::Color::White();
}

void PlayerUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(playerNameText);
  map.Remap(hitboxImage);
  map.Remap(xpBarRenderer);
}

}  // namespace Vellgard
