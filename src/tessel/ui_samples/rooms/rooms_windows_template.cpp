/*
 * Builds the three room windows in code under one canvas: the games list, the create-game form and
 * the spawn progress window. Build keeps the root inactive while the helpers add components and
 * fill their references, links the windows to each other, then activates the root once so that the
 * components wake with everything set. Afterwards it hides each window separately, leaving the
 * canvas active so that a window can be opened alone. The button clicks are bound to the
 * components' own methods.
 */
#include "tessel/ui_samples/rooms/rooms_windows_template.h"

#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/ui_samples/rooms/games_list_ui_item.h"
#include "ui/layout_group.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {

namespace {

// Light text for titles and status on the panels; kDark is for the text and the lock on the rows.
const ui::Color kInk = ui::Color::FromBytes(236, 228, 210);
const ui::Color kDark = ui::Color::FromBytes(40, 34, 26);

// The panel picture is sliced with a border of 16, so its edges keep their size while the middle
// stretches to the window.
engine::GameObject& Panel(const char* name, engine::GameObject& parent, const ui::Placement& at) {
  auto& panel = ui::build::Picture(name, parent, at, "panel", ui::Color::White(), ui::Image::Type::Sliced);
  panel.sliceBorder = 16;
  return panel.gameObject();
}

void Title(engine::GameObject& window, const char* text) {
  auto& title =
      ui::build::Text("Title", window, ui::Placement::At({0.5f, 1}, {0, -40}, {560, 50}), text, 32, kInk);
  title.bold = true;
}

// Binds a click to a member function of any component type. The handler keeps a Ref to the target,
// so a click after the target is destroyed is ignored. The caption serves as both object name and
// visible text.
template <class Target>
ui::Button& Button(engine::GameObject& parent, const char* caption, ui::Placement at, Target& target,
                   void (Target::*click)()) {
  auto& button = ui::build::TextButton(caption, parent, at, caption, "button", 26);
  const engine::Ref<Target> self(&target);
  button.onClick.AddPermanent([self, click] {
    if (auto* shown = self.Get()) (shown->*click)();
  });
  return button;
}

// Builds the one row used as the list's item template. Its labels start empty because
// GamesListUiItem::Setup writes them for each packet.
GamesListUiItem& BuildRow(engine::GameObject& list) {
  auto& background = ui::build::Picture("Game", list, ui::Placement::At({0.5f, 1}, {0, 0}, {600, 60}),
                                        "input_field", ui::Color::White(), ui::Image::Type::Sliced);
  background.sliceBorder = 8;
  auto& go = background.gameObject();
  // The button tints the same picture that SetIsSelected colours, and the whole row is the click
  // area.
  go.AddComponent<ui::Button>().targetGraphic = engine::Ref<ui::Graphic>(&background);
  auto& row = go.AddComponent<GamesListUiItem>();
  // Set explicitly, so the row's Awake does not have to search for it.
  row.BgImage = engine::Ref<ui::Image>(&background);
  row.Name =
      engine::Ref<ui::Label>(&ui::build::Text("Name", go, ui::Placement::At({0, 0.5f}, {165, 0}, {270, 50}),
                                              "", 24, kDark, ui::TextAnchor::MiddleLeft));
  row.MapName = engine::Ref<ui::Label>(
      &ui::build::Text("Map", go, ui::Placement::At({0.5f, 0.5f}, {90, 0}, {160, 50}), "", 22, kDark));
  row.Online = engine::Ref<ui::Label>(
      &ui::build::Text("Online", go, ui::Placement::At({1, 0.5f}, {-60, 0}, {90, 50}), "", 22, kDark));
  row.LockImage = engine::Ref<engine::GameObject>(
      &ui::build::Picture("Lock", go, ui::Placement::At({0, 0.5f}, {16, 0}, {20, 26}), "white", kDark)
           .gameObject());
  const engine::Ref<GamesListUiItem> self(&row);
  go.GetComponent<ui::Button>()->onClick.AddPermanent([self] {
    if (auto* clicked = self.Get()) clicked->OnClick();
  });
  return row;
}

GamesListUi& BuildGamesList(engine::GameObject& canvas) {
  auto& go = Panel("Games List", canvas, ui::Placement::Centre({0, 0}, {660, 900}));
  Title(go, "Games");
  auto& list = ui::build::Rect("Rows", go, {{0, 0}, {1, 1}, {0.5f, 1}, {0, -90}, {-30, -220}});
  auto& layout = list.AddComponent<ui::VerticalLayoutGroup>();
  // Rows are 60 high, so ten of them with nine gaps of 8 take 672.
  layout.spacing = 8;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  // The template is made inside the layout group that will also hold the generated rows.
  auto& row = BuildRow(list);
  // The list is made when the window first comes up, from the parts set here.
  auto& games = go.AddComponent<GamesListUi>();
  games.ItemTemplate = engine::Ref<GamesListUiItem>(&row);
  games.LayoutGroup = engine::Ref<engine::Transform>(&list.transform());
  // Four buttons 145 wide sit about 155 apart, which leaves gaps of 9 or 10 and a total width of
  // 609 inside the 660 panel.
  const auto at = [](float x) { return ui::Placement::At({0.5f, 0}, {x, 55}, {145, 64}); };
  Button(go, "Refresh", at(-232), games, &GamesListUi::OnRefreshClick);
  // This button alone is kept, because the list switches it on and off with the selection.
  games.GameJoinButton =
      engine::Ref<ui::Button>(&Button(go, "Join", at(-77), games, &GamesListUi::OnJoinGameClick));
  Button(go, "Create", at(77), games, &GamesListUi::OnCreateGameClick);
  Button(go, "Close", at(232), games, &GamesListUi::OnCloseClick);
  return games;
}

CreateGameUi& BuildCreateGame(engine::GameObject& canvas, std::vector<CreateGameUi::MapSelection> maps) {
  auto& go = Panel("Create Game", canvas, ui::Placement::Centre({0, 0}, {600, 620}));
  Title(go, "Create a game");
  auto& form = go.AddComponent<CreateGameUi>();
  form.Maps = std::move(maps);
  form.RoomName = engine::Ref<ui::InputField>(
      &ui::build::TextInput("Name", go, ui::Placement::At({0.5f, 1}, {0, -115}, {500, 60}), "Game name", 26));
  auto& players =
      LobbyWindowsTemplate::Dropdown("Max Players", go, ui::Placement::At({0.5f, 1}, {0, -195}, {500, 60}));
  // OnCreateClick parses these texts as whole numbers and checks them against the form's limits, 2
  // to 10 by default. Wording such as "2 players" would be refused, and a larger entry needs a
  // higher MaxPlayersUpperLimit.
  players.AddOptions({"2", "4", "6", "8", "10"});
  form.MaxPlayers = engine::Ref<ui::Dropdown>(&players);
  // Left without options here; CreateGameUi::Awake fills it from form.Maps, which is why Maps must
  // be set before the root is activated.
  form.Map = engine::Ref<ui::Dropdown>(
      &LobbyWindowsTemplate::Dropdown("Map", go, ui::Placement::At({0.5f, 1}, {0, -275}, {500, 60})));
  form.MapImage = engine::Ref<ui::Image>(
      &ui::build::Picture("Map Image", go, ui::Placement::At({0.5f, 1}, {0, -335}, {160, 160}), "panel"));
  Button(go, "Create", ui::Placement::At({0.5f, 0}, {0, 55}, {220, 70}), form, &CreateGameUi::OnCreateClick);
  return form;
}

// Only hands the spinner, status label and abort button to the component; no click handler is
// bound here.
CreateGameProgressUi& BuildProgress(engine::GameObject& canvas) {
  auto& go = Panel("Create Game Progress", canvas, ui::Placement::Centre({0, 0}, {560, 360}));
  Title(go, "Starting the game");
  auto& progress = go.AddComponent<CreateGameProgressUi>();
  progress.RotatingImage = engine::Ref<ui::Image>(
      &ui::build::Picture("Spinner", go, ui::Placement::At({0.5f, 0.5f}, {0, 30}, {72, 72}), "spinner"));
  progress.StatusText = engine::Ref<ui::Label>(
      &ui::build::Text("Status", go, ui::Placement::At({0.5f, 0.5f}, {0, -45}, {500, 44}), "", 24, kInk));
  progress.AbortButton = engine::Ref<ui::Button>(&ui::build::TextButton(
      "Abort", go, ui::Placement::At({0.5f, 0}, {0, 50}, {200, 64}), "Abort", "button", 26));
  return progress;
}

}  // namespace

RoomsWindowsTemplate RoomsWindowsTemplate::Build(std::vector<CreateGameUi::MapSelection> maps,
                                                 engine::GameObject* parent) {
  RoomsWindowsTemplate built;
  auto& go = ui::CreateUiObject("Rooms Windows", parent);
  // Components added under an inactive root do not wake yet. If it were active, GamesListUi::Awake
  // would run before its template and layout group were set and would make no list.
  go.SetActive(false);
  auto& canvas = go.AddComponent<ui::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  built.canvas = engine::Ref<ui::Canvas>(&canvas);
  built.gamesList = engine::Ref<GamesListUi>(&BuildGamesList(go));
  built.progress = engine::Ref<CreateGameProgressUi>(&BuildProgress(go));
  built.createGame = engine::Ref<CreateGameUi>(&BuildCreateGame(go, std::move(maps)));
  // Linked before activation, so CreateGameUi::Awake finds the window set and does not search the
  // scene for one.
  built.createGame->ProgressUi = built.progress;
  // The list's Create button opens the form through this reference alone; without it the click
  // only logs an error.
  built.gamesList->CreateRoomWindow = engine::Ref<engine::GameObject>(&built.createGame->gameObject());
  // Wakes all three windows at once, now that their references are complete.
  go.SetActive(true);
  // Each window has made its parts; they wait hidden until opened.
  for (engine::GameObject* window :
       {&built.gamesList->gameObject(), &built.createGame->gameObject(), &built.progress->gameObject()})
    window->SetActive(false);
  return built;
}

}  // namespace Tessel::MasterServer
