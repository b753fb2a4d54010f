/*
 * Declares a board row that can be filled from a match player or from plain values; the second
 * form needs no player object.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/services/i_match_player.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Vellgard {

// One row of the top-five board: place, name (as typed) and kills.
class MiniLeaderboardEntry : public engine::Behaviour {
 public:
  // Background opacities on a scale from 0 (clear) to 1 (solid), so a highlighted row stands out
  // by its stronger background.
  static constexpr float HIGHLIGHTED_ALPHA = 0.78f;
  static constexpr float NORMAL_ALPHA = 0.4f;

  engine::Ref<ui::Label> orderText;
  engine::Ref<ui::Label> playerNameText;
  engine::Ref<ui::Label> scoreText;
  engine::Ref<ui::Image> backgroundImage;

  void Set(std::int32_t place, const IMatchPlayer& player, bool highlighted);
  void Set(std::int32_t place, const std::string& name, std::int32_t score, bool highlighted);
  void Hide();

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
