/*
 * Ties purchases and the rating dialog to the root connection at start-up. Both look the
 * connection up when they need it, so neither is bound to the socket that existed when they were
 * set up.
 */
#include "game/client/store_and_rating_start_up.h"

#include "game/client/client_starter.h"
#include "game/client/rate_us_dialog.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/root_master_server/zull_root_connection.h"
#include "game/ui/link_opener.h"
#include "platform/config.h"
#include "platform/store_service_desktop.h"
#include "tessel/networking/b_timer.h"

namespace Vellgard {

// Each call wraps the root's present Connection and Security in a new object, so a result kept for
// long can refer to an older socket.
std::shared_ptr<IRootConnection> CurrentRootConnection() {
  SingleZull& root = DynamicZull::Root();
  return std::make_shared<ZullRootConnection>(root.Connection, root.Security);
}

PurchaseManager& AddPurchaseManager(engine::GameObject& persistentRoot) {
  Tessel::Networking::BTimer::Instance();  // runs the store's answers on the main thread
  auto store = std::make_shared<platform::DesktopStoreService>([](std::function<void()> action) {
    Tessel::Networking::BTimer::ExecuteOnMainThread(std::move(action));
  });
  auto& manager = persistentRoot.AddComponent<PurchaseManager>();
  // The function itself is passed, not its result, which lets the manager ask for the connection
  // later.
  manager.Setup(std::move(store), CurrentRootConnection);
  return manager;
}

void SetRatingDialogTemplate(ClientStarter& starter) {
  starter.ratingDialogTemplate = [] {
    // The connection is looked up when the template runs, not when it is stored.
    BuildRateUsDialog(CurrentRootConnection(),
                      [] { LinkOpener::Open(platform::Config::Default().RatingPageUrl()); });
  };
}

}  // namespace Vellgard
