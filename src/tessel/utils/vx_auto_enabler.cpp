/*
 * Switches on the listed objects at wake-up, skipping empty references, and remaps those
 * references on request.
 */
#include "tessel/utils/vx_auto_enabler.h"

namespace Tessel::Utils {

void VxAutoEnabler::Awake() {
  for (const auto& object : Objects) {
    if (object) object->SetActive(true);
  }
}

void VxAutoEnabler::RemapReferences(const engine::ObjectMap& map) {
  for (auto& object : Objects) map.Remap(object);
}

}  // namespace Tessel::Utils
