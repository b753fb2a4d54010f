#pragma once

#include "engine/event.h"
#include "engine/ref.h"
#include "game/player/player_controller_client.h"

namespace Vellgard {

// Hands the own player's root object to `listener.OnClientControlGained` each time that
// player takes control, for as long as the subscription and the listener live.
template <class T>
[[nodiscard]] engine::Subscription ListenForClientControl(T& listener) {
  return PlayerControllerClient::OnClientControlGained.Add(
      [self = engine::Ref<T>(&listener)](PlayerControllerClient& player) {
        if (self) self->OnClientControlGained(player.PlayerRoot());
      });
}

}  // namespace Vellgard
