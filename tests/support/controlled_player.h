#pragma once

#include "game/network/client/connection_to_game_server.h"
#include "replication/client.h"
#include "schema/replication_entity_ids.h"

namespace support {

// The player entity this client controls in its match; null outside one.
inline replication::Entity* ControlledPlayer() {
  auto client = Vellgard::ConnectionToGameServer::Runtime();
  if (!client) return nullptr;
  for (auto* entity : client->Entities())
    if (entity->TemplateId() == Vellgard::ReplicationEntityIds::PlayerControllerServerEntity &&
        entity->HasControl())
      return entity;
  return nullptr;
}

}  // namespace support
