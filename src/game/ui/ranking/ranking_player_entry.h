#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/network/data_packets/player_db_simplified.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Vellgard {

// One row of the ranking: place or medal, name with rank title, kills and a small head.
class RankingPlayerEntry final : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> orderText;
  engine::Ref<ui::Image> orderImage;
  // The player's name, shown as plain text; the title beside it has its own label.
  engine::Ref<ui::Label> nameTxt;
  engine::Ref<ui::Label> rankTxt;
  engine::Ref<ui::Label> killsTxt;
  // The head: hair, beard and helmet pictures.
  engine::Ref<ui::Image> hairImage;
  engine::Ref<ui::Image> beardImage;
  engine::Ref<ui::Image> helmetImage;

  void Set(std::int32_t place, const PlayerDbSimplified& player);
  void SetOrder(std::int32_t place);
  void SetNameWithRank(const std::string& name, std::int32_t kills);
};

}  // namespace Vellgard
