#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/system/singleton.h"

namespace Vellgard {

// The match's indicator of lost packets.
class NetworkErrorUI : public Singleton<NetworkErrorUI> {
 public:
  engine::Ref<engine::GameObject> errorGO;

  void Show();
  void Hide();

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
