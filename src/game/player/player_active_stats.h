#pragma once

#include <cstdint>
#include <memory>

#include "engine/ref.h"
#include "game/player/active_stats_ui.h"
#include "game/player/coin_stat.h"
#include "game/player/hp_stat.h"
#include "game/player/i_player_active_stats.h"
#include "game/player/kill_stat.h"
#include "game/player/player_controller.h"
#include "game/player/size_stat.h"
#include "game/player/stamina_stat.h"
#include "replication/networked_behaviour.h"

namespace Vellgard {

// A player's five stats, made anew on every attach, and the display they drive.
class PlayerActiveStats : public replication::NetworkedBehaviourOf<IReplicationState>,
                          public IPlayerActiveStats {
 public:
  // Set where the player template is built; none on a server.
  engine::Ref<ActiveStatsUI> ui;

  void Activate(PlayerController& controller) override;
  // The same on a given state (a player that is not an entity of this peer's runtime).
  void Activate(PlayerController& controller, IReplicationState& state);

  IStaminaStat& Stamina() override { return *stamina_; }
  std::int32_t CurrentLevel() const override { return size_ ? size_->CurrentLevel() : 1; }
  void PrintNotEnoughStamina(std::int32_t frame) override;

  HPStat& HP() const { return *hp_; }
  StaminaStat& StaminaValue() const { return *stamina_; }
  SizeStat& Size() const { return *size_; }
  KillStat& Kills() const { return *kills_; }
  CoinStat& Coins() const { return *coins_; }
  ActiveStatsUI* UI() const { return ui.Get(); }
  PlayerController* Controller() const { return controller_.Get(); }
  // The runtime's frame; 0 without a runtime.
  std::int32_t ServerFrame() const;

  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Ref<PlayerController> controller_;
  std::shared_ptr<HPStat> hp_;
  std::shared_ptr<StaminaStat> stamina_;
  std::shared_ptr<SizeStat> size_;
  std::shared_ptr<KillStat> kills_;
  std::shared_ptr<CoinStat> coins_;
};

}  // namespace Vellgard
