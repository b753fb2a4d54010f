/*
 * Fills one ranking row from a place and a simplified player entry. Set is the way in and splits
 * the work into place, name with title, kills and head; widgets that are missing are skipped, so a
 * row may have only some of them.
 */
#include "game/ui/ranking/ranking_player_entry.h"

#include "game/game_settings/sprite_registry.h"
#include "game/ui/ranking/ranking.h"

namespace Vellgard {

namespace {

// An id of zero or less means the part is not worn and its picture is switched off. Otherwise the
// sprite name is put together, as in icon_hair_3 for part "hair" and id 3.
void SetHeadPart(const engine::Ref<ui::Image>& image, const char* part, std::int32_t id) {
  ui::Image* picture = image.Get();
  if (picture == nullptr) return;
  picture->gameObject().SetActive(id > 0);
  if (id > 0) picture->sprite = std::string("icon_") + part + "_" + std::to_string(id);
}

}  // namespace

void RankingPlayerEntry::Set(std::int32_t place, const PlayerDbSimplified& player) {
  SetOrder(place);
  SetNameWithRank(player.Name.value_or(""), player.Kills);
  if (ui::Label* kills = killsTxt.Get()) kills->SetText(std::to_string(player.Kills));
  SetHeadPart(hairImage, "hair", player.Hair);
  SetHeadPart(beardImage, "beard", player.Beard);
  SetHeadPart(helmetImage, "helmet", player.Helmet);
}

void RankingPlayerEntry::SetOrder(std::int32_t place) {
  const auto sprites = SpriteRegistry::Instance();
  // Only places 1 to 3 can have a medal. Without the registry or a sprite from it, they fall back
  // to the number, so just one of medal and text is active.
  const auto medal = place >= 1 && place < 4 && sprites != nullptr ? sprites->GetMedal(place) : std::nullopt;
  if (ui::Image* image = orderImage.Get()) {
    image->gameObject().SetActive(medal.has_value());
    if (medal) image->sprite = *medal;
  }
  if (ui::Label* text = orderText.Get()) {
    text->gameObject().SetActive(!medal.has_value());
    // A player the server does not place has no place to show.
    text->SetText(place >= 1 ? std::to_string(place) : "-");
  }
}

void RankingPlayerEntry::SetNameWithRank(const std::string& name, std::int32_t kills) {
  if (ui::Label* label = nameTxt.Get()) label->SetPlainText(name);
  if (ui::Label* label = rankTxt.Get()) {
    // The title comes from the fixed rank names, so it can go through markup, unlike the name
    // above: 350 kills show an italic Veteran Raider.
    label->SetText("<size=30><i>" + Ranking::GetRankStringFromRank(Ranking::GetRankFromKills(kills)) +
                   "</i></size>");
  }
}

}  // namespace Vellgard
