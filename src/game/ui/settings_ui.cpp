/*
 * Turns slider moves into user volumes, shows a masked player id and runs the account deletion.
 * Start seeds the sliders from AudioManager before it listens to them; from then on a change goes
 * from the slider to AudioManager, then to the number label and analytics. Deletion passes from
 * the button through the confirmation popup to DoDeleteAccount, whose reply either wipes the
 * stored settings and reloads the client scene or offers a retry.
 */
#include "game/ui/settings_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_manager.h"
#include "game/audio/audio_manager.h"
#include "game/client/analytics_manager.h"
#include "game/client/client_scene.h"
#include "game/network/master_server_generic/authentication_manager.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/root_request.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/network/root_master_server/zull_root_connection.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/character_ui.h"
#include "game/ui/confirmation_delete_pop_up.h"
#include "game/ui/text_manager.h"
#include "platform/stored_settings.h"

namespace Vellgard {

namespace {

constexpr std::size_t kGroup = 6;

void SetLabel(const engine::Ref<ui::Label>& label, std::string text) {
  if (auto* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

std::string SettingsUI::Reverse(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

// For "abcdefgh" the reversed text is "hgfedcba" and the result "hgfedc-ba".
std::string SettingsUI::GetReadablePlayerID(std::string_view id) {
  const std::string reversed = Reverse(id);
  std::string readable;
  for (std::size_t i = 0; i < reversed.size(); ++i) {
    readable += reversed[i];
    // The second test keeps a dash off the end when the length is a multiple of six: 12 characters
    // get one dash, not two.
    if ((i + 1) % kGroup == 0 && i + 1 < reversed.size()) readable += '-';
  }
  return readable;
}

// Stars replace everything before the last dash except the dashes themselves, so "abcdefgh"
// becomes "******-ba". Since the text is reversed, the group left readable holds the id's first
// characters.
std::string SettingsUI::GetMaskedReadablePlayerID(std::string_view id) {
  std::string readable = GetReadablePlayerID(id);
  const std::size_t last = readable.rfind('-');
  if (last == std::string::npos) return readable;
  std::replace_if(
      readable.begin(), readable.begin() + static_cast<std::ptrdiff_t>(last), [](char c) { return c != '-'; },
      '*');
  return readable;
}

std::string SettingsUI::VolumeText(float value) {
  return std::to_string(static_cast<int>(std::ceil(value * 10.0f)));
}

void SettingsUI::Start() {
  // Set without notifying, so that loading the current volumes is not taken for a change by the
  // player.
  if (auto* slider = musicSlider.Get()) slider->SetValueWithoutNotify(AudioManager::MusicUserVolume());
  if (auto* slider = sfxSlider.Get()) slider->SetValueWithoutNotify(AudioManager::SFXUserVolume());
  // The values above raised no change event, so the labels have to be filled here.
  RefreshMusicVolumeText();
  RefreshSFXVolumeText();
  // The listeners hold a reference and look the panel up on each event, so a slider that outlives
  // the panel does not call into a destroyed object.
  const engine::Ref<SettingsUI> self(this);
  if (auto* slider = musicSlider.Get()) {
    slider->onValueChanged.AddPermanent([self](float value) {
      if (SettingsUI* settings = self.Get()) settings->OnMusicValueChanged(value);
    });
  }
  if (auto* slider = sfxSlider.Get()) {
    slider->onValueChanged.AddPermanent([self](float value) {
      if (SettingsUI* settings = self.Get()) settings->OnSFXValueChanged(value);
    });
  }
  OnClick(secondaryCloseButton, this, &SettingsUI::OnClickClose);
  OnClick(thirdCloseButton, this, &SettingsUI::OnClickClose);
  OnClick(deleteButton, this, &SettingsUI::OnClickDelete);
}

void SettingsUI::RemapReferences(const engine::ObjectMap& map) {
  // The base class remaps its own references first. A reference field added to this class needs
  // its own line below.
  PanelSingleton<SettingsUI>::RemapReferences(map);
  map.Remap(musicSlider);
  map.Remap(sfxSlider);
  map.Remap(playerIDText);
  map.Remap(secondaryCloseButton);
  map.Remap(thirdCloseButton);
  map.Remap(currentMusicVolumeTxt);
  map.Remap(currentSFXVolumeTxt);
  map.Remap(deleteButton);
}

// The character preview is hidden while the settings are open and returns when they close. The id
// is read again on each call, so a login since the last one is picked up.
void SettingsUI::Show(bool show) {
  PanelSingleton<SettingsUI>::Show(show);
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->ShowPreview(!show);
  ShowPlayerID();
  if (show) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance().Get()) analytics->LogOpenedSettings();
  }
}

void SettingsUI::ShowPlayerID() {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  SetLabel(playerIDText,
           "Player ID: " + GetMaskedReadablePlayerID(account != nullptr ? account->PlayerID() : ""));
}

void SettingsUI::OnMusicValueChanged(float value) {
  AudioManager::SetMusicUserVolume(value);
  RefreshMusicVolumeText();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance().Get())
    analytics->LogChangedMusicVolume(value);
}

void SettingsUI::OnSFXValueChanged(float value) {
  AudioManager::SetSFXUserVolume(value);
  RefreshSFXVolumeText();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance().Get()) analytics->LogChangedSFXVolume(value);
}

// Reads the slider, not AudioManager, so the slider must already hold the new value.
void SettingsUI::RefreshMusicVolumeText() {
  if (const auto* slider = musicSlider.Get()) SetLabel(currentMusicVolumeTxt, VolumeText(slider->value()));
}

void SettingsUI::RefreshSFXVolumeText() {
  if (const auto* slider = sfxSlider.Get()) SetLabel(currentSFXVolumeTxt, VolumeText(slider->value()));
}

// The click itself sends nothing. The callback given to the popup starts the deletion, and does
// nothing if this panel has gone by then.
void SettingsUI::OnClickDelete() {
  if (ConfirmationDeletePopUp* confirm = ConfirmationDeletePopUp::Instance().Get()) {
    const engine::Ref<SettingsUI> self(this);
    confirm->SetNShow("Type \"DELETE\" to delete your account:", [self] {
      if (SettingsUI* settings = self.Get()) settings->DoDeleteAccount();
    });
  }
}

// Retrying runs this whole method again, with a new request each time and no limit on the
// attempts.
void SettingsUI::DoDeleteAccount() {
  const engine::Ref<SettingsUI> self(this);
  auto retry = [self] {
    if (SettingsUI* settings = self.Get()) settings->DoDeleteAccount();
  };
  RootRequest(std::make_shared<ZullRootConnection>(DynamicZull::Root().Connection))
      .Send(
          ServerProtocolCodes::ROOT_CLIENT_DELETES_ACCOUNT, {},
          [] {
            // This handler captures nothing, so the wipe and the restart do not depend on the
            // panel still existing.
            if (TextManager* toast = TextManager::Instance().Get())
              toast->Show("Account deleted!", 1, TEXT_COLOR::White);
            platform::StoredSettings::Default().DeleteAll();
            // The restarted client logs in afresh only from a closed connection; closing it is
            // a wanted drop, not one to reconnect from.
            if (AuthenticationManager* auth = AuthenticationManager::Instance().Get())
              auth->OnLoggedOut(MasterServerType::Root);
            // Comes after OnLoggedOut, so the drop is already known to be wanted when it happens.
            DynamicZull::Root().Connection->Disconnect();
            engine::SceneManager::LoadScene(ClientScene::kName);
          },
          [retry](Tessel::Networking::ResponseStatus, const std::string&) {
            // The status and the server's text are not used; the player sees this fixed message.
            LoadingOverlay::Get().Show("Unable to delete account", "Retry", retry);
          });
}

}  // namespace Vellgard
