/*
 * Refreshes the home screen's widgets and sends the player's new name to the root server. Show
 * passes over widgets that do not exist and hands the funds, daily reward, shop and challenge
 * parts to the hub and shop services. A name change reaches the account only through the server's
 * reply, and the name popup closes whatever the outcome.
 */
#include "game/ui/character_ui.h"

#include "base/slog/log.h"
#include "game/client/analytics_manager.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/player_name_packet.h"
#include "game/network/root_master_server/root_request.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/network/root_master_server/zull_root_connection.h"
#include "game/services/i_hub_screens.h"
#include "game/services/i_shop_screen.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/name_pop_up_ui.h"
#include "game/ui/player_button.h"
#include "game/ui/tutorial_manager.h"

namespace Vellgard {

// A connection given through SetConnection before this point is kept; otherwise the root tier's is
// used.
void CharacterUI::Awake() {
  PanelSingleton<CharacterUI>::Awake();
  if (!connection) connection = std::make_shared<ZullRootConnection>(DynamicZull::Root().Connection);
}

void CharacterUI::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<CharacterUI>::RemapReferences(map);
  map.Remap(characterPreview);
  map.Remap(killRewardUI);
}

void CharacterUI::ShowPreview(bool show) {
  if (CharacterPreview* preview = characterPreview.Get()) preview->Show(show);
}

void CharacterUI::Show(bool show) {
  // Hiding does nothing here, as there is nothing to refresh and the base class's Show is not
  // called.
  if (!show) return;
  if (TutorialManager* tutorial = TutorialManager::Instance().Get()) tutorial->Refresh();
  if (PlayerButton* button = PlayerButton::Instance().Get()) button->Set();
  IHubScreens& hub = HubScreens::Get();
  hub.RefreshFunds();
  if (KillRewardUI* bar = killRewardUI.Get()) bar->Set();
  hub.RefreshDailyRewardButton();
  ShopScreen::Get().RefreshNotifications();
  hub.RefreshChallengesNotifications();
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) inventory->Set();
}

void CharacterUI::ChangeNameOnServer(const std::string& name) {
  PlayerNamePacket packet;
  packet.PlayerName = name;
  // Shared by the success and failure callbacks. It looks the popup up when it runs and captures
  // nothing, so neither the popup nor this screen has to exist still when the reply comes.
  auto hidePopup = [] {
    if (NamePopupUI* popup = NamePopupUI::Instance().Get()) popup->Hide();
  };
  RootRequest(connection)
      .Send<PlayerNamePacket>(
          ServerProtocolCodes::ROOT_CLIENT_CHANGES_NAME, RootRequest::Packet(packet),
          [hidePopup](PlayerNamePacket& reply) {
            Log::Info("<color=green>Player name changed!</color>");
            // The server may store another name than the one sent: the reply's is shown.
            if (PlayerAccount* account = PlayerAccount::Instance().Get())
              account->ChangeName(reply.PlayerName.value_or(""));
            if (AnalyticsManager* analytics = AnalyticsManager::Instance().Get()) analytics->LogNameSet();
            hidePopup();
          },
          [hidePopup](Tessel::Networking::ResponseStatus, const std::string&) { hidePopup(); });
}

}  // namespace Vellgard
