/*
 * Builds the lobby window and the lobby creation form in code, under one canvas. Build keeps the
 * root inactive while BuildLobby and BuildCreate assemble the widgets and fill in the references
 * of their components. It then switches the root on and shows and hides each window once, so that
 * both are set up but hidden on return. The panel, column and button helpers give the parts a
 * common look, and Bind connects a button to a method of the component that handles it.
 */
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"

#include "tessel/ui_samples/lobbies/lobby_team_ui.h"
#include "tessel/ui_samples/lobbies/lobby_user_ui.h"
#include "ui/layout_group.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {

namespace {

const ui::Color kInk = ui::Color::FromBytes(236, 228, 210);

engine::GameObject& Panel(const char* name, engine::GameObject& parent, const ui::Placement& at) {
  auto& panel = ui::build::Picture(name, parent, at, "panel", ui::Color::White(), ui::Image::Type::Sliced);
  // Slicing keeps the border unstretched, so one picture serves panels from 320 by 330 up to 700
  // by 1180.
  panel.sliceBorder = 16;
  return panel.gameObject();
}

// Returns the layout so that a caller can replace the alignment set here, as BuildChat does.
ui::VerticalLayoutGroup& Column(engine::GameObject& go, float spacing) {
  auto& layout = go.AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  return layout;
}

ui::Button& Button(engine::GameObject& parent, const char* name, const char* caption, ui::Placement at) {
  return ui::build::TextButton(name, parent, at, caption, "button", 26);
}

// The click handler keeps a Ref instead of the raw reference and looks it up at every press, so a
// press after the target is gone does nothing. The method pointer is captured by value, which lets
// one helper serve both the lobby window and the smaller forms.
template <class Target>
void Bind(ui::Button& button, Target& target, void (Target::*click)()) {
  const engine::Ref<Target> self(&target);
  button.onClick.AddPermanent([self, click] {
    if (auto* shown = self.Get()) (shown->*click)();
  });
}

// Makes the row that member rows are modelled on. The name takes 190 and the badge 100 of the
// row's 300 width, which leaves 10 between them; widening one means narrowing the other.
LobbyUserUi& BuildUserTemplate(engine::GameObject& parent) {
  auto& go = ui::build::Rect("Member", parent, ui::Placement::At({0.5f, 1}, {0, 0}, {300, 46}));
  auto& row = go.AddComponent<LobbyUserUi>();
  row.Username =
      engine::Ref<ui::Label>(&ui::build::Text("Username", go, ui::Placement::At({0, 0.5f}, {0, 0}, {190, 40}),
                                              "", 18, kInk, ui::TextAnchor::MiddleLeft));
  auto& background =
      ui::build::Picture("Ready", go, ui::Placement::At({1, 0.5f}, {0, 0}, {100, 36}), "white");
  // A long name stays on one line, since a second line would not fit a row 46 high.
  row.Username->wrap = false;
  row.ReadyBackground = engine::Ref<ui::Image>(&background);
  row.ReadyText = engine::Ref<ui::Label>(&ui::build::Text(
      "Text", background.gameObject(), ui::Placement::Stretch(), "", 16, ui::Color::White()));
  return row;
}

LobbyTeamUi& BuildTeamTemplate(engine::GameObject& parent) {
  auto& go = Panel("Team", parent, ui::Placement::At({0.5f, 1}, {0, 0}, {320, 330}));
  auto& header = ui::build::Rect("Header", go, ui::Placement::At({0.5f, 1}, {0, -30}, {300, 50}));
  auto& team = go.AddComponent<LobbyTeamUi>();
  team.Header = engine::Ref<engine::GameObject>(&header);
  team.TeamName =
      engine::Ref<ui::Label>(&ui::build::Text("Name", header, ui::Placement::At({0, 0.5f}, {0, 0}, {200, 44}),
                                              "", 16, kInk, ui::TextAnchor::MiddleLeft));
  team.TeamName->wrap = false;
  team.JoinButton = engine::Ref<ui::Button>(
      &Button(header, "Join", "Join", ui::Placement::At({1, 0.5f}, {0, 0}, {90, 44})));
  // The anchors span the whole panel, so the size is relative to it: 320 - 20 by 330 - 80 gives an
  // area of 300 by 250. Five member rows of 46 with four gaps of 4 take 246 of that height.
  // Changing the panel or row size changes how many members fit.
  auto& users = ui::build::Rect("Users", go, {{0, 0}, {1, 1}, {0.5f, 1}, {0, -60}, {-20, -80}});
  Column(users, 4);
  team.UsersLayoutGroup = engine::Ref<engine::Transform>(&users.transform());
  return team;
}

LobbyChatUi& BuildChat(engine::GameObject& window) {
  auto& go = Panel("Chat", window, ui::Placement::At({0.5f, 0}, {-165, 250}, {330, 330}));
  auto& chat = go.AddComponent<LobbyChatUi>();
  // Relative to the 330 by 330 panel this is 306 by 220, starting 14 below the top. The 96 left at
  // the bottom holds the input field and the send button.
  auto& list = ui::build::Rect("Messages", go, {{0, 0}, {1, 1}, {0.5f, 1}, {0, -14}, {-24, -110}});
  // Lines gather at the bottom left, next to the input field, in place of the top centre that
  // Column sets.
  Column(list, 2).childAlignment = ui::TextAnchor::LowerLeft;
  chat.MessagesList = engine::Ref<engine::Transform>(&list.transform());
  auto& line = ui::build::Text("Line", list, ui::Placement::At({0, 1}, {0, 0}, {300, 26}), "", 18, kInk,
                               ui::TextAnchor::MiddleLeft);
  line.wrap = false;
  chat.MessageTemplate = engine::Ref<ui::Label>(&line);
  chat.InputField = engine::Ref<ui::InputField>(&ui::build::TextInput(
      "Input", go, ui::Placement::At({0.5f, 0}, {-45, 40}, {220, 52}), "Say something", 20));
  Bind(Button(go, "Send", "Send", ui::Placement::At({0.5f, 0}, {110, 40}, {80, 52})), chat,
       &LobbyChatUi::OnSendClick);
  return chat;
}

LobbyPropControllersUi& BuildProperties(engine::GameObject& window) {
  // Chat and properties are each 330 wide and centred at -165 and 165, so they meet at the
  // window's middle without overlapping.
  auto& go = Panel("Properties", window, ui::Placement::At({0.5f, 0}, {165, 250}, {330, 330}));
  // Leaves a margin of 12 at each side and 14 at top and bottom.
  auto& group = ui::build::Rect("Group", go, {{0, 0}, {1, 1}, {0.5f, 1}, {0, -14}, {-24, -28}});
  Column(group, 8);
  auto& rowGo = ui::build::Rect("Property", group, ui::Placement::At({0.5f, 1}, {0, 0}, {300, 56}));
  auto& row = rowGo.AddComponent<LobbyPropController>();
  row.Label =
      engine::Ref<ui::Label>(&ui::build::Text("Label", rowGo, ui::Placement::At({0, 0.5f}, {0, 0}, {100, 50}),
                                              "", 22, kInk, ui::TextAnchor::MiddleLeft));
  row.Dropdown = engine::Ref<ui::Dropdown>(
      &LobbyWindowsTemplate::Dropdown("Dropdown", rowGo, ui::Placement::At({1, 0.5f}, {0, 0}, {190, 50})));
  // The list is made once its rows are set.
  auto& editors = go.AddComponent<LobbyPropControllersUi>();
  editors.PropTemplate = engine::Ref<LobbyPropController>(&row);
  editors.PropertiesGroup = engine::Ref<engine::Transform>(&group.transform());
  return editors;
}

// Besides returning the lobby component, stores the chat and property parts in the struct that
// Build hands out, so the struct and the window refer to the same objects.
LobbyUi& BuildLobby(engine::GameObject& canvas, LobbyWindowsTemplate& built) {
  auto& go = Panel("Lobby Window", canvas, ui::Placement::Centre({0, 0}, {700, 1180}));
  // The window is off before its component is added, so the first activation, done in Build, comes
  // only after the references below are set.
  go.SetActive(false);
  auto& lobby = go.AddComponent<LobbyUi>();
  lobby.LobbyName = engine::Ref<ui::Label>(
      &ui::build::Text("Lobby Name", go, ui::Placement::At({0.5f, 1}, {0, -45}, {640, 50}), "", 34, kInk));
  lobby.LobbyName->bold = true;
  lobby.LobbyType = engine::Ref<ui::Label>(
      &ui::build::Text("Lobby Type", go, ui::Placement::At({0.5f, 1}, {-170, -95}, {300, 36}), "", 22, kInk));
  lobby.PlayerCount = engine::Ref<ui::Label>(&ui::build::Text(
      "Player Count", go, ui::Placement::At({0.5f, 1}, {170, -95}, {300, 36}), "", 22, kInk));
  lobby.GameStatus = engine::Ref<ui::Label>(
      &ui::build::Text("Game Status", go, ui::Placement::At({0.5f, 1}, {0, -135}, {640, 36}), "", 22, kInk));
  // Two team panels of 320 with the gap of 12 take 652 of the 660 width; a third would run past
  // it.
  auto& teams = ui::build::Rect("Teams", go, ui::Placement::At({0.5f, 1}, {0, -175}, {660, 340}));
  auto& row = teams.AddComponent<ui::HorizontalLayoutGroup>();
  row.spacing = 12;
  row.childAlignment = ui::TextAnchor::UpperCenter;
  lobby.TeamsLayoutGroup = engine::Ref<engine::Transform>(&teams.transform());
  lobby.TeamTemplate = engine::Ref<LobbyTeamUi>(&BuildTeamTemplate(teams));
  // The member template hangs off the window itself, not the team row, so the horizontal layout
  // gives it no place among the teams.
  lobby.UserTemplate = engine::Ref<LobbyUserUi>(&BuildUserTemplate(go));
  // Buttons 150 wide stand 160 apart, which leaves gaps of 10. With centres from -240 to 240 the
  // row spans -315 to 315, inside the window's 700 width.
  const auto at = [](float x) { return ui::Placement::At({0.5f, 0}, {x, 50}, {150, 64}); };
  lobby.ReadyButton = engine::Ref<ui::Button>(&Button(go, "Ready", "Ready", at(-240)));
  lobby.ReadyButtonTick = engine::Ref<ui::Image>(&ui::build::Picture(
      "Tick", lobby.ReadyButton->gameObject(), ui::Placement::At({1, 1}, {-12, -12}, {22, 22}), "white",
      ui::Color::FromBytes(114, 198, 80)));
  lobby.StartButton = engine::Ref<ui::Button>(&Button(go, "Start", "Start", at(-80)));
  lobby.PlayButton = engine::Ref<ui::Button>(&Button(go, "Play", "Play", at(80)));
  auto& leave = Button(go, "Leave", "Leave", at(240));
  Bind(*lobby.ReadyButton, lobby, &LobbyUi::OnReadyClick);
  Bind(*lobby.StartButton, lobby, &LobbyUi::OnStartGameClick);
  Bind(*lobby.PlayButton, lobby, &LobbyUi::OnPlayClick);
  Bind(leave, lobby, &LobbyUi::OnLeaveClick);
  built.chat = engine::Ref<LobbyChatUi>(&BuildChat(go));
  built.properties = engine::Ref<LobbyPropControllersUi>(&BuildProperties(go));
  lobby.Chat = built.chat;
  lobby.PropControllers = built.properties;
  return lobby;
}

// Builds the creation form, inactive like the lobby window until Build activates it. The name
// field and the two drop-downs are 60 high and step down by 80, from -115 to -195 to -275, so 20
// stays free between them; a further field would need the panel to grow.
LobbyCreateUi& BuildCreate(engine::GameObject& canvas) {
  auto& go = Panel("Create Lobby", canvas, ui::Placement::Centre({0, 0}, {600, 460}));
  go.SetActive(false);
  auto& title = ui::build::Text("Title", go, ui::Placement::At({0.5f, 1}, {0, -40}, {540, 50}),
                                "Create a lobby", 32, kInk);
  title.bold = true;
  auto& create = go.AddComponent<LobbyCreateUi>();
  create.Name = engine::Ref<ui::InputField>(&ui::build::TextInput(
      "Name", go, ui::Placement::At({0.5f, 1}, {0, -115}, {500, 60}), "Lobby name", 26));
  create.TypeDropdown = engine::Ref<ui::Dropdown>(
      &LobbyWindowsTemplate::Dropdown("Type", go, ui::Placement::At({0.5f, 1}, {0, -195}, {500, 60})));
  create.MapDropdown = engine::Ref<ui::Dropdown>(
      &LobbyWindowsTemplate::Dropdown("Map", go, ui::Placement::At({0.5f, 1}, {0, -275}, {500, 60})));
  Bind(Button(go, "Create", "Create", ui::Placement::At({0.5f, 0}, {0, 55}, {220, 70})), create,
       &LobbyCreateUi::OnCreateClick);
  return create;
}

}  // namespace

// Makes a drop-down with an empty caption and adds no options. The property row and the creation
// form share it, so a change here shows in both windows.
ui::Dropdown& LobbyWindowsTemplate::Dropdown(const char* name, engine::GameObject& parent,
                                             const ui::Placement& at) {
  auto& image =
      ui::build::Picture(name, parent, at, "input_field", ui::Color::White(), ui::Image::Type::Sliced);
  image.sliceBorder = 8;
  auto& dropdown = image.gameObject().AddComponent<ui::Dropdown>();
  dropdown.targetGraphic = engine::Ref<ui::Graphic>(&image);
  dropdown.captionText =
      engine::Ref<ui::Label>(&ui::build::Text("Label", image.gameObject(), ui::Placement::Stretch(10), "", 22,
                                              ui::Color::FromBytes(40, 34, 26), ui::TextAnchor::MiddleLeft));
  return dropdown;
}

LobbyWindowsTemplate LobbyWindowsTemplate::Build(engine::GameObject* parent) {
  LobbyWindowsTemplate built;
  auto& go = ui::CreateUiObject("Lobby Windows", parent);
  // Keeps the components added below dormant until their references are filled in.
  go.SetActive(false);
  auto& canvas = go.AddComponent<ui::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  built.canvas = engine::Ref<ui::Canvas>(&canvas);
  built.lobby = engine::Ref<LobbyUi>(&BuildLobby(go, built));
  built.create = engine::Ref<LobbyCreateUi>(&BuildCreate(go));
  // Set while the root is still off, so the form already knows the lobby window when it is first
  // activated.
  built.create->LobbyUi = built.lobby;
  // The root has to be on before the loop, because a window under an inactive parent would not
  // become active there. Both windows are still off themselves at this point, so this step alone
  // shows neither.
  go.SetActive(true);
  // Each window makes its parts once, then waits hidden.
  for (engine::GameObject* window : {&built.lobby->gameObject(), &built.create->gameObject()}) {
    window->SetActive(true);
    window->SetActive(false);
  }
  return built;
}

}  // namespace Tessel::MasterServer
