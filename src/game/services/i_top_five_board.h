/*
 * Carries a player count to the board's title through an interface, with a null version that
 * ignores the count, and pairs the two in a ServiceSlot.
 */
#pragma once

#include <cstdint>

#include "game/services/service_slot.h"

namespace Vellgard {

// The in-match top-five board's title (MiniLeaderBoardManager.RefreshLeaderBoardTitle).
class ITopFiveBoard {
 public:
  virtual ~ITopFiveBoard() = default;
  virtual void RefreshLeaderBoardTitle(std::int32_t playerCount) = 0;
};

class NullTopFiveBoard final : public ITopFiveBoard {
 public:
  void RefreshLeaderBoardTitle(std::int32_t) override {}
};

using TopFiveBoard = ServiceSlot<ITopFiveBoard, NullTopFiveBoard>;

}  // namespace Vellgard
