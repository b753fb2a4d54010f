/*
 * Passes each request on to the singleton that does the work, looked up at the moment of the call.
 * The service keeps no pointer to any of them, so a panel may come or go between two calls.
 * Without its panel a command does nothing, while a query gives a neutral answer: false, a default
 * direction or the corners of NullWatchedArea.
 */
#include "game/ui/match/match_interface_service.h"

#include <memory>

#include "game/effects/client_camera.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/match/dying_manager.h"
#include "game/ui/match/game_log_ui.h"
#include "game/ui/match/level_manager.h"
#include "game/ui/match/mini_leader_board_manager.h"
#include "game/ui/match/phone_input.h"
#include "game/ui/match/quest_helper.h"
#include "game/ui/network_error_ui.h"
#include "schema/stats.h"

namespace Vellgard {

// One shared object goes into seven slots. An interface added to the class needs its own Set here
// and its Reset in Unregister, or its callers never reach this service.
void MatchInterfaceService::Register() {
  auto service = std::make_shared<MatchInterfaceService>();
  MatchInterface::Set(service);
  LocalPlayerScreens::Set(service);
  TopFiveBoard::Set(service);
  MatchCountdown::Set(service);
  CollectableProgress::Set(service);
  WatchedArea::Set(service);
  ClientScreens::Set(service);
}

// Resets the slots without checking what they hold, so a service that was set there after Register
// goes as well.
void MatchInterfaceService::Unregister() {
  MatchInterface::Reset();
  LocalPlayerScreens::Reset();
  TopFiveBoard::Reset();
  MatchCountdown::Reset();
  CollectableProgress::Reset();
  WatchedArea::Reset();
  ClientScreens::Reset();
}

bool MatchInterfaceService::InventoryExists() const { return InventoryUI::Instance().Get() != nullptr; }

bool MatchInterfaceService::DeathScreenVisible() const {
  const auto* screen = DyingManager::Instance().Get();
  // A screen that exists but is hidden counts as not visible; the panel stays in the scene between
  // deaths.
  return screen != nullptr && screen->IsVisible();
}

void MatchInterfaceService::ResetLeaderBoard() {
  if (auto* board = MiniLeaderBoardManager::Instance().Get()) board->ResetLeaderBoard();
}

void MatchInterfaceService::ResetLogUI() {
  if (auto* log = GameLogUI::Instance().Get()) log->ResetLogUI();
}

void MatchInterfaceService::ResetQuestHelper() {
  if (auto* tracker = QuestHelper::Instance().Get()) tracker->ResetQuestHelper();
}

void MatchInterfaceService::ClearStatusText() {
  if (auto* level = LevelManager::Instance().Get()) level->ClearStatusText();
}

void MatchInterfaceService::HideDeathScreen() {
  if (auto* screen = DyingManager::Instance().Get()) screen->Hide();
}

void MatchInterfaceService::SetDeathSummary(const DeathSummaryPacket& summary) {
  // Passed on without asking whether the screen is open, since the summary may come before
  // ShowDeath.
  if (auto* screen = DyingManager::Instance().Get()) screen->SetDeathSummary(summary);
}

void MatchInterfaceService::AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) {
  if (auto* log = GameLogUI::Instance().Get()) log->AddLog(pl1, pl2, type);
}

engine::Vector2 MatchInterfaceService::CurrentDirection() const {
  const auto* controls = PhoneInput::Instance().Get();
  return controls != nullptr ? controls->CurrentDirection() : engine::Vector2{};
}

void MatchInterfaceService::OnMoved() {
  if (auto* controls = PhoneInput::Instance().Get()) controls->OnMoved();
}

void MatchInterfaceService::WaitForStaminaRegen() {
  if (auto* controls = PhoneInput::Instance().Get()) controls->WaitForStaminaRegen();
}

void MatchInterfaceService::ShowDeath(Stats& finalStats) {
  if (auto* screen = DyingManager::Instance().Get()) {
    // The three values are read out here, so the screen is handed its own DeathStats and not the
    // Stats object. Their order must match the order of the fields in DeathStats.
    screen->ShowDeath({finalStats.Kills(), finalStats.Coins(), finalStats.Size()});
  }
}

void MatchInterfaceService::ChangeOrthographicSize(float size) {
  if (auto* camera = ClientCamera::Instance().Get()) camera->ChangeOrthographicSize(size);
}

void MatchInterfaceService::ShowNetworkError() {
  // The overlay is a panel of its own, so this works whether or not the other match panels are
  // there.
  if (auto* overlay = NetworkErrorUI::Instance().Get()) overlay->Show();
}

void MatchInterfaceService::HideNetworkError() {
  if (auto* overlay = NetworkErrorUI::Instance().Get()) overlay->Hide();
}

void MatchInterfaceService::RefreshLeaderBoardTitle(std::int32_t playerCount) {
  if (auto* board = MiniLeaderBoardManager::Instance().Get()) board->RefreshLeaderBoardTitle(playerCount);
}

void MatchInterfaceService::UpdateTime(std::int32_t seconds) {
  if (auto* level = LevelManager::Instance().Get()) level->UpdateTime(seconds);
}

void MatchInterfaceService::OnRuntimeCollectibleCollected(CollectableCollisionResult kind) {
  if (auto* tracker = QuestHelper::Instance().Get()) tracker->OnRuntimeCollectibleCollected(kind);
}

engine::Vector3 MatchInterfaceService::LeftDownCornerPos() const {
  const auto* board = MiniLeaderBoardManager::Instance().Get();
  // Both corner getters fall back to the same null area, so without a board the two corners still
  // belong together.
  return board != nullptr ? board->LeftDownCornerPos() : NullWatchedArea().LeftDownCornerPos();
}

engine::Vector3 MatchInterfaceService::RightUpCornerPos() const {
  const auto* board = MiniLeaderBoardManager::Instance().Get();
  return board != nullptr ? board->RightUpCornerPos() : NullWatchedArea().RightUpCornerPos();
}

}  // namespace Vellgard
