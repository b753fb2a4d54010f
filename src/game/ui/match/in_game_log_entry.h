#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/label.h"

namespace Vellgard {

// One line widget of the kill log. Lines carry player names, so they show text literally.
class InGameLogEntry : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> text;
  bool IsActive = false;

  void Set(const std::string& line);
  std::string Text() const;

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
