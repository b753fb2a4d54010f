#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/button.h"

namespace Vellgard {

// An icon that opens a web page in the browser and logs the click.
class ClickableIcon : public engine::Behaviour {
 public:
  std::string linkName;
  std::string url;
  engine::Ref<ui::Button> button;

  void OnClick();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
