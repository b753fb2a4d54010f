#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

// One line of the loading window, standing for one pending promise.
class LoadingUiItem : public engine::Behaviour {
 public:
  int32_t Id = 0;
  engine::Ref<ui::Label> Message;

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Tessel::MasterServer
