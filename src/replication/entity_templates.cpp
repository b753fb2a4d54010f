/*
 * Keeps entity factories in a list searched by template id. Registering an existing id swaps its
 * factory, so ids stay unique; adding a new one may invalidate references Get returned earlier.
 */
#include "replication/entity_templates.h"

#include "engine/exception.h"

namespace replication {

void EntityTemplates::Register(int32_t id, EntityFactory make) {
  for (auto& t : templates_) {
    if (t.Id == id) {
      t.Make = std::move(make);
      return;
    }
  }
  templates_.push_back(EntityTemplate{id, std::move(make)});
}

const EntityTemplate& EntityTemplates::Get(int32_t id) const {
  for (const auto& t : templates_) {
    if (t.Id == id) {
      return t;
    }
  }
  throw engine::KeyNotFoundException("No entity template with id " + std::to_string(id));
}

}  // namespace replication
