#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tessel/networking/iclient_socket.h"
#include "tessel/zull/events_channel.h"
#include "tessel/zull/zull_advanced_settings.h"
#include "tessel/zull/zull_args.h"
#include "tessel/zull/zull_client.h"
#include "tessel/zull/zull_concurrency.h"
#include "tessel/zull/zull_create.h"
#include "tessel/zull/zull_event_names.h"
#include "tessel/zull/zull_helper.h"
#include "tessel/zull/zull_runtime.h"
#include "tessel/zull/zull_security.h"

namespace Tessel::MasterServer {

// The package's hub: its factories, its own connection (used by the package's account and
// lobby windows) with the client API set on it (a server builds its own server set), the options, the event
// channel. Built on first use; it never connects by itself. Main thread only.
class Zull {
 public:
  static constexpr const char* Version = "V2.0.2";

  static const std::shared_ptr<Networking::IClientSocket>& Connection();
  static ZullAdvancedSettings& Advanced();
  static ZullClient& Client();
  static ZullConcurrency& Concurrency();
  static ZullCreate& Create();
  static ZullHelper& Helper();
  static ZullSecurity& Security();
  static EventsChannel& Events();
  static const ZullEventNames& EventNames();
  static ZullRuntime& Runtime();
  static ZullArgs& Args();

  // Builds everything again as at start, with a new connection. The previous set is
  // released; its connection is left as it is and lives on while someone holds it.
  static void ResetAllConnections();
  static void Connect(const std::string& ip, int32_t port, float timeoutSeconds);
  static void WhenConnected(std::function<void(Networking::IClientSocket&)> callback, float timeoutSeconds);

 private:
  struct State;
  static State& Current();
  static std::shared_ptr<State>& Slot();
};

}  // namespace Tessel::MasterServer
