/*
 * Wires the menu's buttons to the other screens and leads into a match. Fight depends on a stored
 * key: without it the instructions callback runs, with it StartFight raises the loading overlay
 * and requests the rooms. Fight, equipment, shop and challenges also finish their tutorial stage
 * if the player is at it. In auto-pilot mode two events press Fight without a click.
 */
#include "game/ui/main_menu.h"

#include "game/client/analytics_manager.h"
#include "game/network/client/client_requests_game_server.h"
#include "game/network/player_account.h"
#include "game/services/i_hub_screens.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_shop_screen.h"
#include "game/services/i_ui_sounds.h"
#include "game/services/start_up_events.h"
#include "game/ui/cheat_sheet.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/settings_ui.h"
#include "game/ui/tutorial_manager.h"
#include "platform/stored_settings.h"

namespace Vellgard {

bool MainMenu::HasEnteredValhalla() { return platform::StoredSettings::Default().HasKey(CLICKED_FIGHT_KEY); }

void MainMenu::SetHasEnteredValhalla(bool) {
  platform::StoredSettings::Default().SetInt(CLICKED_FIGHT_KEY, 1);
}

void MainMenu::Start() {
  OnClick(helpButton, this, &MainMenu::OnClickHelp);
  OnClick(fightButton, this, &MainMenu::OnClickFight);
  OnClick(equipmentButton, this, &MainMenu::OnClickEquipment);
  OnClick(characterPreviewButton, this, &MainMenu::OnClickEquipment);
  OnClick(shopButton, this, &MainMenu::OnClickShop);
  OnClick(challengesButton, this, &MainMenu::OnClickChallenges);
  OnClick(rankingButton, this, &MainMenu::OnClickRanking);
  OnClick(settingsButton, this, &MainMenu::OnClickSettings);
  if (PlayerAccount::AutoPilotMode) {
    // Every load of the document and every showing of the menu presses Fight.
    const engine::Ref<MainMenu> self(this);
    // Holds a Ref instead of a bare pointer, so an event that fires after the menu is gone finds
    // null and does nothing.
    auto press = [self] {
      if (MainMenu* menu = self.Get()) menu->OnMainMenuShown();
    };
    playerDataLoaded_ = PlayerAccount::OnPlayerDataLoaded.Add(press);
    mainMenuShown_ = StartUpEvents::OnMainMenuShown.Add(press);
  }
}

void MainMenu::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<MainMenu>::RemapReferences(map);
  // A button member added to the class needs an entry here too, or its reference is not passed
  // through the map with the others.
  for (auto* button : {&characterPreviewButton, &helpButton, &fightButton, &equipmentButton, &shopButton,
                       &challengesButton, &rankingButton, &settingsButton})
    map.Remap(*button);
}

void MainMenu::OnClickHelp() {
  UiSounds::Get().PlayUIClick(false);
  if (CheatSheet* help = CheatSheet::Instance().Get()) help->Show(true);
  if (AnalyticsManager* analytics = AnalyticsManager::Instance().Get()) analytics->LogClickedOnHelp();
}

void MainMenu::OnClickFight() {
  if (HasEnteredValhalla()) {
    StartFight();
  } else {
    ShowValhallaInstructions();
  }
}

// Does not store the key itself, so until something does, pressing Fight leads back here.
void MainMenu::ShowValhallaInstructions() {
  if (valhallaInstructions) valhallaInstructions();
}

void MainMenu::StartFight() {
  // Stored before the rooms are requested, so the next press of Fight skips the instructions even
  // if this attempt to connect fails.
  if (!HasEnteredValhalla()) SetHasEnteredValhalla(true);
  const TUTORIAL_STAGE stage = TutorialManager::Stage();
  // The stage is read once and handed back, so one call serves both fight stages; at other stages
  // the tutorial is left alone.
  if (stage == TUTORIAL_STAGE::Fight || stage == TUTORIAL_STAGE::Fight2)
    TutorialManager::FinishStageIfAt(stage, false);
  UiSounds::Get().PlayUIClick(true);
  LoadingOverlay::Get().Show("Connecting to data server", "Retry", {});
  if (ClientRequestsGameServer* requests = ClientRequestsGameServer::Instance().Get())
    requests->RequestRooms();
}

// Serves the character preview as well as the equipment button.
void MainMenu::OnClickEquipment() {
  UiSounds::Get().PlayUIClick(false);
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) inventory->Show(true);
  TutorialManager::FinishStageIfAt(TUTORIAL_STAGE::Equipment, true);
}

void MainMenu::OnClickShop() {
  UiSounds::Get().PlayUIClick(false);
  ShopScreen::Get().Show(true);
  TutorialManager::FinishStageIfAt(TUTORIAL_STAGE::Shop, true);
}

void MainMenu::OnClickChallenges() {
  UiSounds::Get().PlayUIClick(false);
  HubScreens::Get().ShowChallenges();
  TutorialManager::FinishStageIfAt(TUTORIAL_STAGE::Challenges, false);
}

void MainMenu::OnClickRanking() {
  UiSounds::Get().PlayUIClick(false);
  HubScreens::Get().LoadNShowRanking();
}

void MainMenu::OnClickSettings() {
  UiSounds::Get().PlayUIClick(false);
  if (SettingsUI* settings = SettingsUI::Instance().Get()) settings->Show(true);
}

// Goes through OnClickFight and not StartFight, so an automatic press on a fresh device also gets
// the instructions first.
void MainMenu::OnMainMenuShown() { OnClickFight(); }

}  // namespace Vellgard
