#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/admin/admin_column_names_ui.h"
#include "ui/button.h"

namespace Vellgard {

// A table of records on an administrator screen.
class AdminTableScreen final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<ui::Button> closeButton;
  engine::Ref<engine::GameObject> rowTemplate;
  // The parent of the rows.
  engine::Ref<engine::Transform> entryPanelT;
  engine::Ref<AdminColumnNamesUI> columnNames;
};

}  // namespace Vellgard
