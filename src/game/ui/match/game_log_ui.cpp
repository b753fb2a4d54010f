/*
 * Keeps the kill log's texts in step with a fixed row of line widgets. activeLogs holds the texts,
 * oldest first, and the widget at the same index in allLogs shows each one. A line added while
 * there is room writes a single widget; losing a line rewrites them all, because the later ones
 * move up. Time runs only while isShown is set, which OnClientAttached does and ResetLogUI undoes.
 */
#include "game/ui/match/game_log_ui.h"

#include "engine/object_map.h"
#include "engine/time.h"
#include "game/network/player_account.h"
#include "game/player/player_controller_client.h"

namespace Vellgard {

void GameLogUI::Initialize() {
  SetIsClosable(false);
  PanelSingleton<GameLogUI>::Initialize();
  ResetLogUI();
  // At once, not at Start: the own player can take control in the frame the scene is built.
  engine::Ref<GameLogUI> self(this);
  // The Ref is looked up at each call, so a log that no longer exists is skipped.
  clientAttached_ = PlayerControllerClient::OnClientAttached.Add([self](PlayerControllerClient&) {
    if (GameLogUI* log = self.Get()) log->OnClientAttached();
  });
}

void GameLogUI::AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) {
  if (type == GameLogType::Death) AddDeathLog(pl1, pl2);
}

void GameLogUI::AddDeathLog(const std::string& pl1, const std::string& pl2) {
  AddLog(pl1 + " killed " + pl2);
}

void GameLogUI::AddArrivalLog(const std::string&) {}

void GameLogUI::AddLog(const std::string& text) {
  if (activeLogs.size() < static_cast<std::size_t>(MAX_LOG_COUNT)) {
    activeLogs.push_back({text, LOG_TIME_TO_LIVE});
    WriteLine(activeLogs.size() - 1, text);
    ++refreshCount_;
    return;
  }
  // Full list: the front line goes, the other four move to indexes 0 to 3 and the new one takes 4.
  activeLogs.erase(activeLogs.begin());
  activeLogs.push_back({text, LOG_TIME_TO_LIVE});
  RefreshLogs();
}

void GameLogUI::WriteLine(std::size_t index, const std::string& text) {
  if (index >= allLogs.size()) return;
  if (InGameLogEntry* entry = allLogs[index].Get()) entry->Set(text);
}

void GameLogUI::RefreshLogs() {
  for (std::size_t i = 0; i < allLogs.size(); ++i)
    WriteLine(i, i < activeLogs.size() ? activeLogs[i].Text : "");
  ++refreshCount_;
}

void GameLogUI::Update() {
  if (!isShown || activeLogs.empty()) return;
  const float dt = engine::Time::deltaTime();
  bool removed = false;
  // Runs backwards so that an erase does not shift lines still to be counted down.
  for (std::size_t i = activeLogs.size(); i-- > 0;) {
    activeLogs[i].TimeToLive -= dt;
    if (activeLogs[i].TimeToLive <= 0) {
      activeLogs.erase(activeLogs.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  if (removed) RefreshLogs();
}

void GameLogUI::Show(bool b) {
  // Only showing is refused in recording mode; hiding still goes through.
  if (b && PlayerAccount::RecordingMode) return;
  PanelSingleton<GameLogUI>::Show(b);
}

void GameLogUI::OnClientAttached() {
  isShown = true;
  Show(true);
}

void GameLogUI::ResetLogUI() {
  for (std::size_t i = 0; i < allLogs.size(); ++i) WriteLine(i, "");
  activeLogs.clear();
  Hide();
  isShown = false;
}

void GameLogUI::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<GameLogUI>::RemapReferences(map);
  for (auto& entry : allLogs) map.Remap(entry);
}

}  // namespace Vellgard
