/*
 * Fills a package server with two rooms, connects the package hub to it, and builds the window
 * groups on top of that connection. The lobby form's choices are set before the games list is
 * opened. Teardown runs the other way round, windows first and connection last.
 */
#include "support/package_server/package_windows_demo.h"

#include "engine/objects.h"
#include "tessel/zull/zull.h"
#include "ui/widget_builder.h"

namespace support {

namespace ms = Tessel::MasterServer;

PackageWindowsDemo::PackageWindowsDemo(PackageServer& server, platform::StoredSettings* settings) {
  server.AddRoom("Open hall", 10, 3, "", "Fjord");
  server.AddRoom("Locked hall", 4, 1, "sesame", "Glacier");
  ms::Zull::Connect("127.0.0.1", server.Port(), 5);

  account = ms::AccountWindowsTemplate::Build(settings);
  lobbies = ms::LobbyWindowsTemplate::Build();
  lobbies.create->LobbyFactories = {{PackageServer::kTwoTeamsFactory, "Two teams"}};
  lobbies.create->Maps = {{"fjord_scene", "Fjord"}, {"glacier_scene", "Glacier"}};
  rooms = ms::RoomsWindowsTemplate::Build(
      {{"Fjord", {"fjord_scene"}, "panel"}, {"Glacier", {"glacier_scene"}, "white"}});
  rooms.createGame->RequireAuthentication = false;
  // Nothing of the package opens the lobby form; the demo gives it a button of its own.
  auto& newLobby = ui::build::TextButton("New Lobby", rooms.gamesList->gameObject(),
                                         ui::Placement::At({0.5f, 0}, {0, 170}, {260, 70}), "New lobby");
  // The handler holds its own copy of the form reference and tests it on each click, so a click
  // after the form is gone does nothing.
  newLobby.onClick.AddPermanent([form = lobbies.create] {
    if (form) form->gameObject().SetActive(true);
  });
  rooms.gamesList->gameObject().SetActive(true);
  zull = ms::ZullUiTemplate::Build();
}

PackageWindowsDemo::~PackageWindowsDemo() {
  // Canvas references that are already empty are skipped, so a window group destroyed earlier does
  // no harm here.
  for (auto* canvas : {&zull.canvas, &rooms.canvas, &lobbies.canvas, &account.canvas})
    if (*canvas) engine::DestroyImmediate(&(*canvas)->gameObject());
  ms::Zull::Connection()->Disconnect();
}

}  // namespace support
