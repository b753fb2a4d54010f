#pragma once

#include <vector>

#include "engine/ref.h"
#include "game/ui/character_preview.h"
#include "game/ui/character_ui.h"
#include "game/ui/cheat_sheet.h"
#include "game/ui/inventory/inventory_templates.h"
#include "game/ui/main_menu.h"
#include "game/ui/map_selector.h"
#include "game/ui/name_pop_up_ui.h"
#include "game/ui/player_button.h"
#include "game/ui/release_notes.h"
#include "game/ui/settings_ui.h"
#include "game/ui/tutorial_arrow.h"
#include "game/ui/tutorial_element.h"
#include "game/ui/tutorial_manager.h"
#include "ui/canvas.h"

namespace Vellgard {

// The menu scene's screens built in code for a portrait phone: the character hub with the
// main menu, map tiles, tutorial hint and arrow; the preview; the name popup, settings,
// controls help and the equipment screens. Canvases, lowest first: the hub, the screens,
// the preview (above the equipment screen, which shows it aside), the first-fight
// instructions; the shared panels lie above them all.
struct MenuTemplates {
  static constexpr int kHubSortingOrder = 0;
  static constexpr int kScreensSortingOrder = 10;
  static constexpr int kPreviewSortingOrder = 20;
  static constexpr int kInstructionsSortingOrder = 40;

  engine::Ref<CharacterUI> character;
  // The canvas of the screens drawn over the hub.
  engine::Ref<engine::GameObject> screensCanvas;
  engine::Ref<MainMenu> menu;
  engine::Ref<PlayerButton> playerButton;
  engine::Ref<CharacterPreview> preview;
  engine::Ref<TutorialManager> tutorial;
  engine::Ref<TutorialArrow> arrow;
  std::vector<engine::Ref<MapSelector>> tiles;
  engine::Ref<NamePopupUI> namePopup;
  engine::Ref<SettingsUI> settings;
  engine::Ref<CheatSheet> cheatSheet;
  // Only while the notes are to be shown; empty otherwise.
  engine::Ref<ReleaseNotes> releaseNotes;
  InventoryTemplates equipment;

  static MenuTemplates Build();
  // Makes a button a tutorial target, with the arrow's spot left of it.
  static engine::Ref<TutorialElement> Pointable(ui::Button& button);
  // One first-fight instructions panel on a canvas of its own.
  static ValhallaInstructions& BuildValhallaInstructions();
  // The one-time release-notes panel over the screens; its button leads to the helmets.
  static ReleaseNotes& BuildReleaseNotes(engine::GameObject& canvas);
};

}  // namespace Vellgard
