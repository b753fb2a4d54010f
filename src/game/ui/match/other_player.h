#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/label.h"

namespace Vellgard {

// The killer's name and kill total on the death screen. The name is shown as typed.
class OtherPlayer : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> nameText;
  engine::Ref<ui::Label> killText;

  void Set(const std::string& name, std::int32_t kills);
  void SetName(const std::string& name);
  void SetKills(std::int32_t kills);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
