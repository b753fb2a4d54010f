/*
 * Turns kill counts into titles and runs the ranking panel from request to display.
 * LoadNShowRanking sends the player's kills over the root connection; the reply fills the player's
 * own row and bar, retires the old list rows, adds one row per top player and then shows the
 * panel. A failure is reported through the shared failure message instead. Rows move between
 * entries, those in use, and pool, those switched off, so a reload can reuse them.
 */
#include "game/ui/ranking/ranking.h"

#include <algorithm>

#include "base/slog/log.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/ranking_packet.h"
#include "game/network/root_master_server/root_request.h"
#include "game/services/i_character_screen.h"
#include "game/ui/on_click.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/ranking/ranking_player_entry.h"
#include "game/ui/screen_requests.h"

namespace Vellgard {

using Tessel::Networking::ResponseStatus;

// Built on first use and kept for the life of the program. The thresholds rise with the rank, and
// both lookups below rely on meeting them in that order. Shieldbearer has no row, as it needs no
// kills.
const Tessel::Utils::OrderedMap<RANK, std::int32_t>& Ranking::RANK_REQUIREMENTS() {
  static const auto* table = [] {
    auto* map = new Tessel::Utils::OrderedMap<RANK, std::int32_t>();
    map->Set(RANK::Veteran_Raider, 100);
    map->Set(RANK::Berserk, 1000);
    map->Set(RANK::Valkyries_Champion, 10000);
    map->Set(RANK::Vellgards_Herald, 100000);
    map->Set(RANK::Odins_Avatar, 1000000);
    return map;
  }();
  return *table;
}

// Keeps the last rank whose threshold is reached: 2500 kills pass 100 and 1000, then stop at
// 10000, which gives Berserk.
RANK Ranking::GetRankFromKills(std::int32_t kills) {
  if (kills < 100) return RANK::Shieldbearer;
  RANK rank = RANK::Veteran_Raider;
  for (const auto& [next, required] : RANK_REQUIREMENTS()) {
    if (required > kills) break;
    rank = next;
  }
  return rank;
}

// The first threshold above the kills wins, so exactly 100 kills already aim at Berserk. Past the
// last threshold the top rank is its own next rank.
RANK Ranking::GetNextRankFromKills(std::int32_t kills) {
  for (const auto& [next, required] : RANK_REQUIREMENTS()) {
    if (required > kills) return next;
  }
  return RANK::Odins_Avatar;
}

std::string Ranking::GetRankStringFromRank(RANK rank) {
  switch (rank) {
    case RANK::Veteran_Raider:
      return "Veteran Raider";
    case RANK::Berserk:
      return "Berserk";
    case RANK::Valkyries_Champion:
      return "Valkyrie's Champion";
    case RANK::Vellgards_Herald:
      return "Vellgard's Herald";
    case RANK::Odins_Avatar:
      return "Odin's Avatar";
    default:
      return "Shieldbearer";
  }
}

void Ranking::Start() {
  Vellgard::OnClick(secondaryCloseButton, this, &Ranking::OnClickClose);
  Vellgard::OnClick(thirdCloseButton, this, &Ranking::OnClickClose);
}

void Ranking::Show(bool b) {
  PanelSingleton::Show(b);
  // The character preview is the reverse of the panel: hidden while the ranking is open, back when
  // it closes.
  CharacterScreen::Get().ShowCharacterPreview(!b);
}

void Ranking::LoadNShowRanking() {
  const auto account = PlayerAccount::Instance();
  const std::shared_ptr<PlayerDbEntry> player = account != nullptr ? account->PlayerData() : nullptr;
  if (player == nullptr) return;
  const std::int32_t kills = player->Kills;
  // The reply may come after the screen is destroyed, so the handler holds it weakly. The player
  // entry is held by shared pointer and stays alive until then.
  engine::Ref<Ranking> self(this);
  RootRequest(connection_)
      .Send<RankingPacket>(
          ServerProtocolCodes::ROOT_CLIENT_REQUESTS_TOP_PLAYERS, RootRequest::Data(kills),
          [self, player, kills](RankingPacket& ranking) {
            Ranking* screen = self.Get();
            if (screen == nullptr) return;
            screen->SetCurentPlayer(ranking.CurrentPlayerOrder, player->GetSimplified(), kills);
            Log::Info("Ranking loaded.", LogCategory::NETWORK_DATA);
            screen->DestroyAllEntries();
            std::int32_t place = 1;
            for (const auto& top : ranking.TopPlayers->Items) screen->CreateRankingPlayerEntry(place++, top);
            screen->Show(true);
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to load top players", text);
          });
}

void Ranking::SetCurentPlayer(std::int32_t place, const PlayerDbSimplified& player, std::int32_t kills) {
  if (place < 1) Log::Error("Player has no place in the ranking: " + std::to_string(place), LogCategory::UI);
  if (RankingPlayerEntry* row = currentPlayer.Get()) row->Set(place, player);
  const std::int32_t* required = RANK_REQUIREMENTS().Find(GetNextRankFromKills(kills));
  // The fallback of 1 keeps the division below off zero. At the top rank the label can read
  // 2500000/1000000, and the clamp holds the bar at full.
  const std::int32_t r = required != nullptr ? *required : 1;
  if (ui::Label* label = currentPlayerKillProgress.Get())
    label->SetText(std::to_string(kills) + "/" + std::to_string(r));
  if (ui::Slider* bar = currentPlayerKillProgressSlider.Get()) {
    bar->SetValueWithoutNotify(std::clamp(static_cast<float>(kills) / static_cast<float>(r), 0.0f, 1.0f));
  }
}

void Ranking::CreateRankingPlayerEntry(std::int32_t place, const PlayerDbSimplified& player) {
  RankingPlayerEntry* row = nullptr;
  // Takes pooled rows from the front and drops references whose row has been destroyed, until a
  // living one turns up or the pool is empty.
  while (row == nullptr && !pool.empty()) {
    row = pool.front().Get();
    pool.erase(pool.begin());
  }
  engine::Transform* parent = topPlayersT.Get();
  if (row != nullptr) {
    row->gameObject().SetActive(true);
  } else if (parent != nullptr && rowTemplate) {
    row = &rowTemplate(*parent);
  } else {
    return;
  }
  row->Set(place, player);
  // A reused row still has its old position among the siblings. Rows 1, 2, 3 are pooled as 3, 2,
  // 1, so without this the reused list would come out upside down.
  row->transform().SetAsLastSibling();
  entries.emplace_back(row);
}

void Ranking::RemoveEntry(RankingPlayerEntry& entry) {
  entry.gameObject().SetActive(false);
  pool.emplace_back(&entry);
  std::erase_if(entries, [&](const auto& e) { return e.Get() == &entry; });
}

// Works from the back. RemoveEntry takes the row out of entries itself, which is what moves the
// loop on; dead references have no row to pool and are just popped.
void Ranking::DestroyAllEntries() {
  while (!entries.empty()) {
    RankingPlayerEntry* last = entries.back().Get();
    if (last == nullptr) {
      entries.pop_back();
      continue;
    }
    RemoveEntry(*last);
  }
}

}  // namespace Vellgard
