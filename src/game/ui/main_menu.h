#pragma once

#include <functional>

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "game/ui/valhalla_instructions.h"
#include "ui/button.h"

namespace Vellgard {

// The menu's row of buttons on the character screen, and the way into a match.
class MainMenu final : public PanelSingleton<MainMenu> {
 public:
  static constexpr const char* CLICKED_FIGHT_KEY = "ClickedFight81sergserg2378hfh18awfeawefawefawef";

  // Builds one instructions panel at the top of the scene.
  std::function<ValhallaInstructions&()> valhallaInstructions;
  engine::Ref<ui::Button> characterPreviewButton;
  engine::Ref<ui::Button> helpButton;
  engine::Ref<ui::Button> fightButton;
  engine::Ref<ui::Button> equipmentButton;
  engine::Ref<ui::Button> shopButton;
  engine::Ref<ui::Button> challengesButton;
  engine::Ref<ui::Button> rankingButton;
  engine::Ref<ui::Button> settingsButton;

  // Whether Fight was ever pressed on this device (the key is present, whatever its value).
  static bool HasEnteredValhalla();
  // Stores 1 under the key, whatever the value.
  static void SetHasEnteredValhalla(bool value);

  void OnClickHelp();
  void OnClickFight();
  void StartFight();
  void OnClickEquipment();
  void OnClickShop();
  void OnClickChallenges();
  void OnClickRanking();
  void OnClickSettings();
  void OnMainMenuShown();
  void ShowValhallaInstructions();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Subscription playerDataLoaded_;
  engine::Subscription mainMenuShown_;
};

}  // namespace Vellgard
