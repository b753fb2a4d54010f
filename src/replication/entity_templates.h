#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "replication/entity_object.h"
#include "replication/vector3.h"

namespace replication {

using EntityFactory = std::function<std::unique_ptr<EntityObject>(Vector3 position, Quaternion rotation)>;

struct EntityTemplate {
  int32_t Id = 0;
  EntityFactory Make;
};

// The entity templates of a runtime, by template id.
class EntityTemplates {
 public:
  void Register(int32_t id, EntityFactory make);
  // Throws KeyNotFoundException for an id that is not registered.
  const EntityTemplate& Get(int32_t id) const;

 private:
  std::vector<EntityTemplate> templates_;
};

}  // namespace replication
