/*
 * Applies process-wide start-up state when the component awakes: frame pacing first, then the
 * recording player's id, then console output and log filters. The constructor reads logAll from
 * the configuration, and Apply lets it override the logging options of the command line.
 */
#include "game/game_settings/global_settings.h"

#include "engine/application.h"
#include "engine/console.h"
#include "game/network/player_account.h"
#include "base/slog/log.h"
#include "base/slog/logger.h"
#include "platform/config.h"
#include "platform/stored_settings.h"
#include "tessel/zull/zull.h"

namespace Vellgard {

GlobalSettings::GlobalSettings() : logAll(platform::Config::Default().Get<bool>("logAll", false)) {}

void GlobalSettings::Awake() { Apply(Tessel::MasterServer::Zull::Args()); }

void GlobalSettings::Apply(const Tessel::MasterServer::ZullArgs& args) {
  engine::Application::SetVSyncCount(0);
  engine::Application::SetTargetFrameRate(30);

  if (args.IsProvided("-recordingMode")) {
    Log::Error("recording mode should be active");
    const std::string playerId = args.ExtractValue("-recordingMode").value_or("unset");
    PlayerAccount::RecordingMode = true;
    // A live account takes the id directly; without one, the id goes into the stored settings
    // under the account's key. An option given without a value yields the id "unset".
    if (auto* account = PlayerAccount::Instance().Get()) {
      account->SetPlayerID(playerId);
    } else {
      platform::StoredSettings::Default().SetString(PlayerAccount::PLAYER_ID_PREF_KEY, playerId);
    }
    // The id is the login's only credential.
    Log::Error("RecordingMode true - playerID: " + PlayerAccount::MaskPlayerId(playerId));
  }
  // Returning here means that neither "-loggingON" nor "-logFilter" has an effect while logAll is
  // set.
  if (logAll) {
    Log::Error("LOGGING ALL");
    Log::Error("Logs temporarily shown in full");
    engine::Console::SetEnabled(true);
    return;
  }
  if (!args.IsProvided("-loggingON")) {
    Log::Error("Logging off");
    engine::Console::SetEnabled(false);
  } else {
    engine::Console::SetEnabled(true);
  }
  if (auto filter = args.ExtractValue("-logFilter"); filter && !filter->empty()) {
    Log::Error("Log filter active: " + *filter);
    std::vector<std::string> pieces;
    size_t start = 0;
    // Splits at commas and keeps empty pieces: "a,,b" gives "a", "" and "b".
    while (true) {
      const size_t comma = filter->find(',', start);
      pieces.push_back(filter->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    Logger::INSTANCE().SetFilters(pieces);
  }
}

}  // namespace Vellgard
