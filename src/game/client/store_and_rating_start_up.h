#pragma once

#include <memory>

#include "engine/game_object.h"
#include "game/iap/purchase_manager.h"
#include "game/network/root_master_server/i_root_connection.h"

namespace Vellgard {

class ClientStarter;

// The root tier's connection as the game's requests use it, for the socket the tier has now.
std::shared_ptr<IRootConnection> CurrentRootConnection();

// Adds the purchase manager to the persistent client objects (built inactive): the desktop
// store stand-in, started once per run, and a new purchaser over the root connection at
// every load of the player document.
PurchaseManager& AddPurchaseManager(engine::GameObject& persistentRoot);

// Makes the start-up create the rating dialog over the root connection of that moment; the
// dialog opens the configured rating page in the desktop's browser.
void SetRatingDialogTemplate(ClientStarter& starter);

}  // namespace Vellgard
