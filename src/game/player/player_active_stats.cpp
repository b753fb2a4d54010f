/*
 * Creates a player's stats on a given state, subscribes them to its changes and links them to the
 * controller and the display. Activate has to run before the stat accessors are used, since apart
 * from CurrentLevel they dereference the stats without a check.
 */
#include "game/player/player_active_stats.h"

#include "engine/object_map.h"
#include "game/player/player_controller.h"
#include "replication/runtime.h"

namespace Vellgard {

void PlayerActiveStats::Activate(PlayerController& controller) { Activate(controller, GetState()); }

void PlayerActiveStats::Activate(PlayerController& controller, IReplicationState& state) {
  // Set before the stats are built and registered, because their handlers reach the controller
  // through this object.
  controller_ = &controller;
  // The flag is true only for a client-type controller that controls or owns the player, so a
  // proxy's display gets false.
  if (ui)
    ui->Set(controller.GetControllerType() == ControllerType::Client && controller.ControlsOrOwns(),
            &controller);
  hp_ = std::make_shared<HPStat>(*this, state);
  stamina_ = std::make_shared<StaminaStat>(*this, state);
  size_ = std::make_shared<SizeStat>(*this, state);
  kills_ = std::make_shared<KillStat>(*this, state);
  coins_ = std::make_shared<CoinStat>(*this, state);
  // All the stats exist before the first one registers, so a handler that asks for another stat
  // finds it.
  for (ActiveStat* stat : {static_cast<ActiveStat*>(hp_.get()), static_cast<ActiveStat*>(stamina_.get()),
                           static_cast<ActiveStat*>(size_.get()), static_cast<ActiveStat*>(kills_.get()),
                           static_cast<ActiveStat*>(coins_.get())}) {
    stat->Register();
  }
}

void PlayerActiveStats::PrintNotEnoughStamina(std::int32_t frame) {
  if (ui) ui->PrintNotEnoughStamina(frame);
}

std::int32_t PlayerActiveStats::ServerFrame() const {
  auto* runtime = replication::Runtime::Current();
  return runtime != nullptr ? runtime->ServerFrame() : 0;
}

void PlayerActiveStats::RemapReferences(const engine::ObjectMap& map) { map.Remap(ui); }

}  // namespace Vellgard
