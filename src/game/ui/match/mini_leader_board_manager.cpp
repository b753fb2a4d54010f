/*
 * Fills the rows from the top players service and aims the arrows using a list of controllers kept
 * up to date by the client and proxy events. Update recomputes the corners, refills the rows and
 * picks arrow targets once per REFRESH_FREQUENCY, and refreshes the arrows each frame. isShown
 * switches the row and arrow work: attaching the local player sets it and ResetLeaderBoard clears
 * it, while the panel's own visibility goes through Show.
 */
#include "game/ui/match/mini_leader_board_manager.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/object_map.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "game/network/player_account.h"
#include "game/player/player_controller_proxy.h"
#include "game/services/i_map_level.h"
#include "game/services/i_top_players.h"
#include "game/ui/match/dying_manager.h"

namespace Vellgard {

namespace {

// Left squared because the result only orders players: offsets of 3, 4 and 0 give 25.
float DistanceSquared(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

engine::Vector3 CornerOnGround(const engine::Camera& camera, engine::Vector2 viewport) {
  auto p = camera.ViewportToWorldPoint({viewport.x, viewport.y, 0});
  p.z = 0;
  return p;
}

}  // namespace

void MiniLeaderBoardManager::Initialize() {
  SetIsClosable(false);
  PanelSingleton<MiniLeaderBoardManager>::Initialize();
  // At once, not at Start: the own player can take control in the frame the scene is built.
  engine::Ref<MiniLeaderBoardManager> self(this);
  subscriptions_.push_back(PlayerControllerClient::OnClientAttached.Add([self](PlayerControllerClient& c) {
    if (auto* board = self.Get()) board->OnClientAttached(c);
  }));
  subscriptions_.push_back(PlayerControllerClient::OnClientDetached.Add([self] {
    if (auto* board = self.Get()) board->OnClientDetached();
  }));
  subscriptions_.push_back(PlayerControllerProxy::OnProxyAttached.Add([self](PlayerControllerProxy& p) {
    if (auto* board = self.Get()) board->players.emplace_back(&p);
  }));
  subscriptions_.push_back(PlayerControllerProxy::OnProxyDetached.Add([self](PlayerControllerProxy& p) {
    if (auto* board = self.Get()) std::erase(board->players, engine::Ref<PlayerController>(&p));
  }));
}

// Only showing can be refused; hiding goes through in any state. Refresh tries a refused show
// again once the service is ready.
void MiniLeaderBoardManager::Show(bool b) {
  if (b && (PlayerAccount::RecordingMode || !TopPlayersService::Get().IsInitialized())) return;
  PanelSingleton<MiniLeaderBoardManager>::Show(b);
}

void MiniLeaderBoardManager::OnClientAttached(PlayerControllerClient& controller) {
  clientController = engine::Ref<PlayerControllerClient>(&controller);
  players.emplace_back(&controller);
  Refresh();
  isShown = true;
  Show(true);
}

void MiniLeaderBoardManager::OnClientDetached() {
  const engine::Ref<PlayerController> local = clientController;
  std::erase(players, local);
  clientController = nullptr;
  HideArrows();
}

void MiniLeaderBoardManager::Update() {
  const DyingManager* death = DyingManager::Instance().Get();
  // The corners stay current while the death screen is up, even after the board is reset; the
  // second isShown check then stops the row and arrow work.
  const bool deathShown = death != nullptr && death->IsVisible();
  if (!isShown && !deathShown) return;
  if (const engine::Camera* camera = engine::Camera::main()) {
    leftDownCornerPos = CornerOnGround(*camera, LEFT_DOWN_CORNER);
    rightUpCornerPos = CornerOnGround(*camera, RIGHT_UP_CORNER);
  }
  if (!isShown) return;
  // timer starts at 0, so the first shown frame refreshes at once, and a full period is counted
  // from each refresh.
  timer -= engine::Time::deltaTime();
  if (timer <= 0) {
    timer = REFRESH_FREQUENCY;
    Refresh();
    RefreshArrowTargets();
  }
  RefreshArrows();
}

void MiniLeaderBoardManager::Refresh() {
  const ITopPlayers& board = TopPlayersService::Get();
  if (!board.IsInitialized()) return;
  if (!IsVisible()) Show(true);
  if (clientController == nullptr || !clientController->HasState()) return;
  const std::string name = clientController->PlayerName();
  const std::int32_t kills = clientController->Kills();
  const auto top = board.TopPlayers();
  const auto rows = static_cast<std::int32_t>(uiEntries.size());
  bool placed = false;
  for (std::int32_t i = 0; i < rows; ++i) {
    MiniLeaderboardEntry* row = uiEntries[static_cast<std::size_t>(i)].Get();
    if (row == nullptr) continue;
    const TopPlayer entry =
        i < static_cast<std::int32_t>(top.size()) ? top[static_cast<std::size_t>(i)] : TopPlayer{};
    // Reaching the last row without a match gives it to the local player, whatever the list holds
    // there. With five rows and a player ranked 9th, row 5 shows that player with place 5, not 9.
    if (!placed && i + 1 == rows) {
      row->Set(rows, name, kills, true);
      placed = true;
      continue;
    }
    // The entry is recognised by name and kill count together, so a list that lags behind the live
    // count gives no match and leaves the player to the last row. The placed flag keeps a second
    // identical entry from being highlighted too.
    const bool mine = !placed && entry.Name == name && entry.Kills == kills;
    placed = placed || mine;
    row->Set(i + 1, entry.Name, entry.Kills, mine);
  }
}

void MiniLeaderBoardManager::RefreshLeaderBoardTitle(std::int32_t playerCount) {
  if (ui::Label* title = titleText.Get())
    title->SetText("Top Vikings (5/" + std::to_string(playerCount) + ")");
}

void MiniLeaderBoardManager::ResetLeaderBoard() {
  Hide();
  // Without this the next timed Refresh would find the panel hidden and show it again.
  isShown = false;
}

void MiniLeaderBoardManager::HideArrows() {
  for (const auto& ref : arrows) {
    if (ArrowFollow* arrow = ref.Get()) arrow->Hide();
  }
}

std::vector<engine::Ref<PlayerController>> MiniLeaderBoardManager::GetTopPlayers() const {
  auto sorted = players;
  // Empty references go first because the comparison dereferences both sides. Players with equal
  // kills keep their order in the list.
  std::erase(sorted, nullptr);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a->Kills() > b->Kills(); });
  return sorted;
}

void MiniLeaderBoardManager::RefreshArrowTargets() {
  if (clientController == nullptr) return;
  // Arrows are made once; while the template is unset, each timed refresh tries again.
  if (arrows.empty()) {
    const ArrowFollow* original = arrowTemplate.Get();
    if (original == nullptr) return;
    engine::GameObject* parent = arrowParent.Get();
    for (int i = 0; i < ARROW_MAX_COUNT; ++i) {
      auto& arrow = engine::Instantiate(*original, parent != nullptr ? &parent->transform() : nullptr);
      arrow.gameObject().SetName("Arrow " + std::to_string(i + 1));
      arrows.emplace_back(&arrow);
    }
  }
  const engine::Vector3 me = clientController->Position();
  std::vector<std::pair<float, engine::Ref<PlayerController>>> candidates;
  for (const auto& player : players) {
    if (player == nullptr || player == clientController) continue;
    candidates.emplace_back(DistanceSquared(player->Position(), me), player);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const float mapSize = MapLevelService::Get().MapSize();
  for (std::size_t k = 0; k < arrows.size(); ++k) {
    if (ArrowFollow* arrow = arrows[k].Get()) {
      // Targets go out nearest first, and arrows left over get null: with two other players, the
      // third arrow has no target.
      arrow->SetTarget(k < candidates.size() ? candidates[k].second : nullptr, mapSize);
    }
  }
}

void MiniLeaderBoardManager::RefreshArrows() {
  if (arrows.empty() || clientController == nullptr) return;
  const engine::Vector3 me = clientController->Position();
  for (const auto& ref : arrows) {
    ArrowFollow* arrow = ref.Get();
    if (arrow == nullptr) continue;
    // A true result from one arrow hides the whole set, including arrows already refreshed in this
    // pass, and the return keeps later ones from being refreshed after that.
    if (arrow->Refresh(me, leftDownCornerPos, rightUpCornerPos)) {
      HideArrows();
      return;
    }
  }
}

void MiniLeaderBoardManager::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<MiniLeaderBoardManager>::RemapReferences(map);
  for (auto& entry : uiEntries) map.Remap(entry);
  map.Remap(titleText);
  map.Remap(arrowTemplate);
  map.Remap(arrowParent);
}

}  // namespace Vellgard
