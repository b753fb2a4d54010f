#pragma once

#include <array>
#include <cstdint>

#include "engine/behaviour.h"

namespace Vellgard {

enum class RENDERER_ID : std::int32_t {
  Helmet = 0,
  Head = 1,
  Hair = 2,
  Beard = 3,
  Torso = 4,
  Weapon = 5,
  OffHandWeapon = 6,
  Shield = 7,
  Shoulders = 8,
  Hitbox = 9,
};

// Gives a player layer's sprite renderer its drawing order once, then removes itself.
class ItemSortSet final : public engine::Behaviour {
 public:
  // First drawn on top.
  static constexpr std::array<RENDERER_ID, 10> rendererOrder = {
      RENDERER_ID::Shield,        RENDERER_ID::Helmet,    RENDERER_ID::Hair,  RENDERER_ID::Head,
      RENDERER_ID::Beard,         RENDERER_ID::Shoulders, RENDERER_ID::Torso, RENDERER_ID::Weapon,
      RENDERER_ID::OffHandWeapon, RENDERER_ID::Hitbox};

  RENDERER_ID renderer = RENDERER_ID::Helmet;
  std::int32_t offset = 0;

  static std::int32_t GetSortingOrderForRenderer(RENDERER_ID id);

 protected:
  void Start() override;
};

}  // namespace Vellgard
