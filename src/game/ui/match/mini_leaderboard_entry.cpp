/*
 * Fills one board row with a place, a name and a score, marks it through its background's opacity,
 * and shows or hides the whole row through its game object.
 */
#include "game/ui/match/mini_leaderboard_entry.h"

#include "engine/object_map.h"
#include "game/ui/number_text.h"

namespace Vellgard {

void MiniLeaderboardEntry::Set(std::int32_t place, const IMatchPlayer& player, bool highlighted) {
  Set(place, player.PlayerName(), player.Kills(), highlighted);
}

// Each label and the background are optional: an empty reference is skipped and the rest is still
// filled.
void MiniLeaderboardEntry::Set(std::int32_t place, const std::string& name, std::int32_t score,
                               bool highlighted) {
  if (ui::Label* label = orderText.Get()) NumberText::SetText(*label, place);
  if (ui::Label* label = playerNameText.Get()) label->SetPlainText(name);
  if (ui::Label* label = scoreText.Get()) NumberText::SetText(*label, score);
  if (ui::Image* background = backgroundImage.Get()) {
    background->color.a = highlighted ? HIGHLIGHTED_ALPHA : NORMAL_ALPHA;
  }
  // Undoes an earlier Hide, so a reused row appears again.
  gameObject().SetActive(true);
}

void MiniLeaderboardEntry::Hide() { gameObject().SetActive(false); }

void MiniLeaderboardEntry::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(orderText);
  map.Remap(playerNameText);
  map.Remap(scoreText);
  map.Remap(backgroundImage);
}

}  // namespace Vellgard
