#pragma once

#include "platform/stored_settings.h"
#include "support/package_server/package_server.h"
#include "tessel/ui_samples/auth/account_windows_template.h"
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/ui_samples/rooms/rooms_windows_template.h"
#include "tessel/ui_samples/zull_ui_template.h"

namespace support {

// The package's windows on the package hub's own connection to a package server in this
// process: the games list open on two rooms (one behind the password "sesame"), the
// quick-access bar for the account forms, the list's buttons for the create-game form and a
// "New lobby" button for the lobby form. The demo program shows it; its test draws each window.
class PackageWindowsDemo {
 public:
  // `settings` is where the log-in form remembers; the device's store when null.
  explicit PackageWindowsDemo(PackageServer& server, platform::StoredSettings* settings = nullptr);
  ~PackageWindowsDemo();
  PackageWindowsDemo(const PackageWindowsDemo&) = delete;
  PackageWindowsDemo& operator=(const PackageWindowsDemo&) = delete;

  Tessel::MasterServer::AccountWindowsTemplate account;
  Tessel::MasterServer::LobbyWindowsTemplate lobbies;
  Tessel::MasterServer::RoomsWindowsTemplate rooms;
  Tessel::MasterServer::ZullUiTemplate zull;
};

}  // namespace support
