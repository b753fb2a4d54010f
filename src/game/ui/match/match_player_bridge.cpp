/*
 * Translates controller events into interface events: handlers registered in Awake find or create
 * the player object for a controller in players_ and raise the matching event with it. Attach and
 * control gain share that lookup, and detach takes the object out again. The stamina, kill and
 * control-lost events pass straight through without touching the list.
 */
#include "game/ui/match/match_player_bridge.h"

#include <algorithm>

#include "game/player/kill_stat.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_controller_proxy.h"
#include "game/player/stamina_stat.h"
#include "game/services/match_player_events.h"

namespace Vellgard {

// Matches by controller address and creates the object on a miss, so control gain after attach
// gets the object that attach made.
std::shared_ptr<ControllerMatchPlayer> MatchPlayerBridge::PlayerOf(PlayerController& controller) {
  for (const auto& p : players_) {
    if (p->Controller() == &controller) return p;
  }
  players_.push_back(std::make_shared<ControllerMatchPlayer>(controller));
  return players_.back();
}

std::shared_ptr<ControllerMatchPlayer> MatchPlayerBridge::Forget(const PlayerController& controller) {
  auto it = std::find_if(players_.begin(), players_.end(),
                         [&](const auto& p) { return p->Controller() == &controller; });
  if (it == players_.end()) return nullptr;
  // Copied before the erase drops the list's share, so the caller can still hand the player to
  // listeners.
  auto player = *it;
  players_.erase(it);
  return player;
}

void MatchPlayerBridge::Awake() {
  engine::Ref<MatchPlayerBridge> self(this);
  // The local player is looked up by its controller, so detach finds the object attach gave.
  auto local = std::make_shared<engine::Ref<PlayerControllerClient>>();
  // The attach and detach handlers share local because the detach event carries no controller to
  // look up.
  subscriptions_.push_back(
      PlayerControllerClient::OnClientAttached.Add([self, local](PlayerControllerClient& c) {
        if (auto* bridge = self.Get()) {
          *local = engine::Ref<PlayerControllerClient>(&c);
          MatchPlayerEvents::OnClientAttached.Invoke(bridge->PlayerOf(c));
        }
      }));
  subscriptions_.push_back(PlayerControllerClient::OnClientDetached.Add([self, local] {
    if (auto* bridge = self.Get()) {
      // Raised before Forget, so the player is still in the list while listeners run. The proxy
      // handler below forgets first, since its event carries the removed player.
      MatchPlayerEvents::OnClientDetached.Invoke();
      if (const auto* c = local->Get()) bridge->Forget(*c);
    }
  }));
  subscriptions_.push_back(
      PlayerControllerClient::OnClientControlGained.Add([self](PlayerControllerClient& c) {
        if (auto* bridge = self.Get()) MatchPlayerEvents::OnClientControlGained.Invoke(bridge->PlayerOf(c));
      }));
  subscriptions_.push_back(PlayerControllerClient::OnClientControlLost.Add(
      [] { MatchPlayerEvents::OnClientControlLost.Invoke(); }));
  subscriptions_.push_back(PlayerControllerProxy::OnProxyAttached.Add([self](PlayerControllerProxy& p) {
    if (auto* bridge = self.Get()) MatchPlayerEvents::OnProxyAttached.Invoke(bridge->PlayerOf(p));
  }));
  subscriptions_.push_back(PlayerControllerProxy::OnProxyDetached.Add([self](PlayerControllerProxy& p) {
    if (auto* bridge = self.Get()) {
      // A proxy with no entry gives null here and raises no event.
      if (auto player = bridge->Forget(p)) MatchPlayerEvents::OnProxyDetached.Invoke(player);
    }
  }));
  subscriptions_.push_back(StaminaStat::OnStaminaRegeneratedOnClientController.Add([](std::int32_t stamina) {
    MatchPlayerEvents::OnStaminaRegeneratedOnClientController.Invoke(stamina);
  }));
  subscriptions_.push_back(KillStat::OnClientKillUpdated.Add(
      [](std::int32_t kills) { MatchPlayerEvents::OnClientKillUpdated.Invoke(kills); }));
}

}  // namespace Vellgard
