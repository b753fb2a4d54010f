#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/admin/admin_client_screen.h"
#include "game/admin/admin_column_names_ui.h"

namespace Vellgard {

// An administrator screen that lists records in rows.
template <class T>
class AdminClientListScreen : public AdminClientScreen<T> {
 public:
  engine::Ref<engine::GameObject> rowTemplate;
  engine::Ref<AdminColumnNamesUI> columnNames;
};

}  // namespace Vellgard
