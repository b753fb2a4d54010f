/*
 * Takes the player from scene start to a connection or the character screen, and separately
 * decides when to offer the rating dialog. Start subscribes to the player data first and then
 * either calls OnStarted at once or leaves that to the privacy panel's accept callback. The rating
 * path runs from OnPlayerDataLoaded whenever data arrives and keeps its first timestamp in the
 * stored settings, so the waiting time spans restarts.
 */
#include "game/client/client_starter.h"

#include <cstdio>

#include "game/client/privacy_policy.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_character_screen.h"
#include "base/slog/log.h"
#include "platform/stored_settings.h"
#include "tessel/utils/date_converter.h"

namespace Vellgard {

using Tessel::Utils::DateConverter;
using Tessel::Utils::DateTime;

std::string ClientStarter::FirstStarted() { return platform::StoredSettings::Default().GetString(FIRST_STARTED_KEY); }

void ClientStarter::SetFirstStarted(const std::string& value) {
  platform::StoredSettings::Default().SetString(FIRST_STARTED_KEY, value);
}

void ClientStarter::Start() {
  // The callbacks hold this Ref rather than a raw this and check Get() before use, so one that
  // fires after the starter is gone does nothing.
  engine::Ref<ClientStarter> self(this);
  dataToken_ = PlayerAccount::OnPlayerDataLoaded.Add([self] {
    if (auto* starter = self.Get()) starter->OnPlayerDataLoaded();
  });
  // The key's presence counts as consent, whatever value is stored.
  if (platform::StoredSettings::Default().HasKey(PrivacyPolicy::PRIVACY_POLICY_KEY)) {
    OnStarted();
    return;
  }
  Log::Info("Privacy policy not accepted yet.");
  PrivacyPolicy& panel = privacyPolicyTemplate ? privacyPolicyTemplate() : PrivacyPolicy::Build();
  panel.OnAccepted = [self] {
    if (auto* starter = self.Get()) starter->OnStarted();
  };
  panel.Show(true);
}

void ClientStarter::OnDestroy() { dataToken_.Reset(); }

void ClientStarter::OnStarted() {
  OnMainMenuShown.Invoke();
  // A return from a match ends here, without a new ConnectToRoot.
  if (ClientRequestsMasterServer::LeftGame()) {
    Log::Info("Game left. Loading characters.", LogCategory::NETWORK);
    CharacterScreen::Get().Show(true);
    return;
  }
  if (DynamicZull::Root().Connection->IsConnected()) {
    Log::Error("Root already connected at start-up", LogCategory::NETWORK);
    return;
  }
  Log::Info("Client connecting to Root (since not connected)", LogCategory::NETWORK);
  if (auto* session = ClientRequestsMasterServer::Instance().Get()) session->ConnectToRoot();
}

void ClientStarter::OnPlayerDataLoaded() {
  auto* account = PlayerAccount::Instance().Get();
  if (account == nullptr || !account->PlayerData()) return;
  const PlayerDbEntry& player = *account->PlayerData();
  if (player.GivenRating > 0) {
    Log::Error("Not showing rating, already rated.");
    return;
  }
  if (player.Kills < MIN_KILLS_TO_SHOW_RATING) {
    Log::Info("Not enough kills to show rate dialogue.");
    return;
  }
  // When no time is stored yet, the clock starts at this load, which itself shows no dialog.
  if (!platform::StoredSettings::Default().HasKey(FIRST_STARTED_KEY)) {
    SetFirstStarted(DateConverter::DateTimeToString(DateTime::Now()));
    Log::Info("Not yet showing rate us, since it is the first time player starting the game");
    return;
  }
  // 30 minutes become 1800 seconds: a first start stored at 10:00:00 is due at 10:30:00, and the
  // dialog needs a time strictly later than that.
  const DateTime due = DateConverter::StringToDateTime(FirstStarted()).AddSeconds(MINUTES_TO_SHOW_RATING * 60.0);
  if (due.ToUniversalTime() < DateTime::UtcNow()) {
    Log::Info("Showing rating now");
    if (ratingDialogTemplate) ratingDialogTemplate();
    return;
  }
  const DateTime local = due.ToLocalTime();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.Hour(), local.Minute(), local.Second());
  Log::Info(std::string("Not yet showing target dialog, should show at: ") + text);
}

}  // namespace Vellgard
