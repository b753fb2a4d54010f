/*
 * Ties a record's id and names to the packet holding its data and to the widgets that show it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "game/admin/admin_db_entry_ui.h"
#include "tessel/networking/serializable_packet.h"
#include "tessel/utils/document_id.h"

namespace Vellgard {

// One stored record shown in an administrator table.
class AdminEntry {
 public:
  Tessel::Utils::DocumentId EntryID;
  std::int32_t ParentID = 0;
  // Optional, so that no name stays distinct from an empty one.
  std::optional<std::string> IDName;
  std::optional<std::string> ParentName;
  // Null until set; shared ownership keeps the packet alive while an entry holds it.
  std::shared_ptr<Tessel::Networking::SerializablePacket> Data;
  engine::Ref<AdminDBEntryUI> UI;
};

}  // namespace Vellgard
