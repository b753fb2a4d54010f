#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tessel/zull/modules/npc/npc_db_entry.h"
#include "tessel/zull/modules/npc/npc_inventory_db_entry.h"

namespace Tessel::MasterServer {

// A character together with its items; the items are not on the wire.
class NPCComplete final : public NPCDbEntry {
 public:
  std::optional<std::vector<NPCInventoryDbEntry>> Inventory;

  explicit NPCComplete(const NPCDbEntry& entry);

  std::string ToString() const override;
};

}  // namespace Tessel::MasterServer
