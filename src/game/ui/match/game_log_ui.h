#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "game/network/game_server/game_log_type.h"
#include "game/ui/match/game_log_data.h"
#include "game/ui/match/in_game_log_entry.h"
#include "game/ui/panel_singleton.h"

namespace Vellgard {

// The kill log: "<killer> killed <victim>" lines from the game server, each for four
// seconds, at most five at once (a sixth pushes the oldest out).
class GameLogUI : public PanelSingleton<GameLogUI> {
 public:
  static constexpr int MAX_LOG_COUNT = 5;
  static constexpr float LOG_TIME_TO_LIVE = 4.0f;

  std::vector<engine::Ref<InGameLogEntry>> allLogs;

  void AddLog(const std::string& pl1, const std::string& pl2, GameLogType type);
  void AddLog(const std::string& text);
  void AddDeathLog(const std::string& pl1, const std::string& pl2);
  void AddArrivalLog(const std::string& pl1);
  void ResetLogUI();
  void RefreshLogs();
  void Show(bool b) override;

  const std::vector<GameLogData>& ActiveLogs() const { return activeLogs; }
  // How often the line widgets were written (a line added or expired).
  int RefreshCount() const { return refreshCount_; }

 protected:
  void Initialize() override;
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void OnClientAttached();
  void WriteLine(std::size_t index, const std::string& text);

  bool isShown = false;
  std::vector<GameLogData> activeLogs;
  int refreshCount_ = 0;
  engine::Subscription clientAttached_;
};

}  // namespace Vellgard
