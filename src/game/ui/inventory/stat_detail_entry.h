#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "ui/label.h"

namespace Vellgard {

// One stat line of the item detail: the value and the gain of the next upgrade.
class StatDetailEntry final : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> text;

  void SetNShow(std::int32_t value, std::int32_t upgrade);
  // Empty for 0, else the gain in green with its sign.
  static std::string GetUpgradeStr(std::int32_t upgrade);
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }

 protected:
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(text); }
};

}  // namespace Vellgard
