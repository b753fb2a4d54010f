#include "game/ui/match/match_interface_service.h"

#include <memory>

#include "game/ui/match/dying_manager.h"
#include "game/ui/match/game_log_ui.h"
#include "game/ui/match/level_manager.h"
#include "game/ui/match/mini_leader_board_manager.h"
#include "game/ui/match/phone_input.h"
#include "game/ui/match/quest_helper.h"

namespace Vellgard {

void MatchInterfaceService::Register() {
  auto service = std::make_shared<MatchInterfaceService>();
  MatchInterface::Set(service);
  DeathScreen::Set(service);
  TouchControls::Set(service);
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
  if (auto* screen = DyingManager::Instance().Get()) screen->SetDeathSummary(summary);
}

void MatchInterfaceService::AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) {
  if (auto* log = GameLogUI::Instance().Get()) log->AddLog(pl1, pl2, type);
}

void MatchInterfaceService::ShowDeath(const DeathStats& stats) {
  if (auto* screen = DyingManager::Instance().Get()) screen->ShowDeath(stats);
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

}  // namespace Vellgard
