#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/sprite_renderer.h"
#include "game/services/i_player_ui.h"
#include "ui/world_label.h"

namespace Vellgard {

// The label that travels with a player: name (as typed), hitbox ring and XP bar, coloured
// for the local player, friends and foes.
class PlayerUI : public engine::Behaviour, public IPlayerUI {
 public:
  static constexpr int DEFAULT_FONT_SIZE = 16;
  static constexpr engine::Color kFriend{0, 1, 0, 1};
  static constexpr engine::Color kFoe{1, 0, 0, 1};

  engine::Ref<ui::WorldLabel> playerNameText;
  engine::Ref<engine::SpriteRenderer> hitboxImage;
  engine::Ref<engine::SpriteRenderer> xpBarRenderer;

  void SetPlayerName(const std::string& name);
  void SetName(const std::string& name) override { SetPlayerName(name); }
  void SetHitboxGlow(bool isFriendly) override;
  void SetAsMyPlayer() override;

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
