#pragma once

#include <cstdint>
#include <string>

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/system/singleton.h"
#include "game/ui/avatar.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// The hub's button with the player's name, kills and avatar; it opens the name popup.
class PlayerButton final : public Singleton<PlayerButton> {
 public:
  engine::Ref<ui::Label> nameText;
  engine::Ref<ui::Label> killText;
  engine::Ref<ui::Button> button;
  engine::Ref<Avatar> avatar;

  void Set();
  void SetKills(std::int32_t kills);
  void RefreshAvatar();
  void SetName(const std::string& name);
  void OnClick();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
