#pragma once

#include <cstdint>
#include <memory>

#include "replication/entity_templates.h"

namespace replication {

// How the runtime makes and removes the scene objects of entities. A game installs its
// own to recycle objects.
class IEntityPool {
 public:
  virtual ~IEntityPool() = default;
  virtual const EntityTemplate& LoadTemplate(int32_t templateId) = 0;
  virtual std::unique_ptr<EntityObject> Instantiate(int32_t templateId, Vector3 position,
                                                    Quaternion rotation) = 0;
  virtual void Destroy(std::unique_ptr<EntityObject> object) = 0;
};

// Makes every object from its template and destroys it when the entity goes.
class DefaultEntityPool : public IEntityPool {
 public:
  explicit DefaultEntityPool(const EntityTemplates& templates) : templates_(&templates) {}

  const EntityTemplate& LoadTemplate(int32_t templateId) override { return templates_->Get(templateId); }
  std::unique_ptr<EntityObject> Instantiate(int32_t templateId, Vector3 position,
                                            Quaternion rotation) override {
    return LoadTemplate(templateId).Make(position, rotation);
  }
  void Destroy(std::unique_ptr<EntityObject> object) override { object.reset(); }

 private:
  const EntityTemplates* templates_;
};

}  // namespace replication
