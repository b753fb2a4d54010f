#pragma once

#include <string>
#include <string_view>

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace Vellgard {

// The menu's settings: the two volumes, the player id in a readable form, and the deletion
// of the account, after which the client wipes its stored settings and starts over.
class SettingsUI final : public PanelSingleton<SettingsUI> {
 public:
  engine::Ref<ui::Slider> musicSlider;
  engine::Ref<ui::Slider> sfxSlider;
  engine::Ref<ui::Label> playerIDText;
  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Button> thirdCloseButton;
  engine::Ref<ui::Label> currentMusicVolumeTxt;
  engine::Ref<ui::Label> currentSFXVolumeTxt;
  engine::Ref<ui::Button> deleteButton;

  // The id reversed, in groups of six joined by "-".
  static std::string GetReadablePlayerID(std::string_view id);
  static std::string Reverse(std::string_view text);
  // The readable id with every group but the last masked: the id is the login's only
  // credential, so the screen never shows it whole.
  static std::string GetMaskedReadablePlayerID(std::string_view id);
  // The volume as 0 to 10: the value times 10, rounded up.
  static std::string VolumeText(float value);

  void Show(bool show) override;
  void OnMusicValueChanged(float value);
  void OnSFXValueChanged(float value);
  void RefreshMusicVolumeText();
  void RefreshSFXVolumeText();
  void OnClickDelete();
  void DoDeleteAccount();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void ShowPlayerID();
};

}  // namespace Vellgard
