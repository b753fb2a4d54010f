/*
 * Routes the back key through a shared stack of close actions and decides what leaving means.
 * Update passes a key release to OnBackKey, which runs the newest entry or, with an empty stack,
 * opens this dialog. Whether the inventory exists tells the menu from a match, and it decides
 * between quitting, deserting and what is shown or logged.
 */
#include "game/ui/exit_manager.h"

#include "engine/application.h"
#include "game/network/player_account.h"
#include "game/services/i_client_screens.h"
#include "game/services/i_interstitial_ads.h"
#include "game/services/i_map_level.h"
#include "game/services/i_ui_analytics.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/on_click.h"
#include "ui/keys.h"

namespace Vellgard {

void ExitManager::CloseAll() {
  auto& entries = ToBeClosed();
  // The size is read again at each step because actions shrink the stack. If entry 2 of three
  // removes two entries, index 1 is skipped and index 0 still runs.
  for (std::size_t i = entries.size(); i-- > 0;) {
    // A hide may have removed more than its own entry.
    if (i >= entries.size()) continue;
    const PanelCloseAction action = entries[i];
    action();
  }
}

void ExitManager::OnBackKey() {
  auto& entries = ToBeClosed();
  if (entries.empty()) {
    if (auto dialog = Instance()) dialog->Show(true);
    return;
  }
  // Copied, because running the action may remove its own entry from the stack.
  const PanelCloseAction action = entries.back();
  action();
}

void ExitManager::Show(bool b) {
  // A hide always goes through, so the dialog's entry can leave the stack.
  if (b && ClientScreens::Get().DeathScreenVisible()) return;
  PanelSingleton::Show(b);
  if (engine::GameObject* progress = progressGO.Get()) progress->SetActive(!ClientScreens::Get().InventoryExists());
}

void ExitManager::OnClickExit() {
  UiSounds::Get().PlayUIGiveUp();
  if (ClientScreens::Get().InventoryExists()) {
    engine::Application::Quit();
    return;
  }
  // Deserting closes the dialog and reports the game's end before the ad and the restart.
  Hide();
  MapLevelService::Get().OnGameEnded(true);
  InterstitialAds::Get().ShowInterstitialAd(true);
  if (auto account = PlayerAccount::Instance()) account->RestartGame();
}

void ExitManager::OnClickCancel() {
  UiSounds::Get().PlayUIClick(false);
  Hide();
  // In the menu a cancel is no change of mind about a match, so it is not logged.
  if (!ClientScreens::Get().InventoryExists()) UiAnalytics::Get().LogChangedMindFromDeserting();
}

void ExitManager::Start() {
  OnClick(exitButton, this, &ExitManager::OnClickExit);
  OnClick(cancelButton, this, &ExitManager::OnClickCancel);
}

void ExitManager::Update() {
  // One reader of the back key, even when a second dialog exists for a moment.
  if (Instance().Get() != this) return;
  if (ui::Keys::BackReleased()) OnBackKey();
}

void ExitManager::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton::RemapReferences(map);
  map.Remap(exitButton);
  map.Remap(cancelButton);
  map.Remap(progressGO);
}

}  // namespace Vellgard
