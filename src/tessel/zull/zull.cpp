/*
 * Holds one shared set of objects behind static accessors. The first access builds the set through
 * Current, and later ones reuse it until ResetAllConnections puts a new set in its place. Connect
 * and WhenConnected act on the connection of the current set. There is no locking, so calls must
 * not overlap across threads.
 */
#include "tessel/zull/zull.h"

#include "engine/console.h"

namespace Tessel::MasterServer {

struct Zull::State {
  // The order of these steps matters: Advanced must exist before its factory makes the connection,
  // and the connection before Client and Security, which both receive the same one.
  State() {
    Advanced = std::make_unique<ZullAdvancedSettings>();
    Runtime = std::make_unique<ZullRuntime>();
    Args = std::make_unique<ZullArgs>();
    Helper = std::make_unique<ZullHelper>();
    Connection = Advanced->ClientSocketFactory();
    Client = std::make_unique<ZullClient>(Connection);
    Security = std::make_unique<ZullSecurity>(Connection);
    Create = std::make_unique<ZullCreate>();
    Concurrency = std::make_unique<ZullConcurrency>();
    Events = std::make_unique<EventsChannel>("default", true);
  }

  // Members are destroyed in reverse order of declaration, so this handle is released last, after
  // the Client and Security built with it.
  std::shared_ptr<Networking::IClientSocket> Connection;
  std::unique_ptr<ZullAdvancedSettings> Advanced;
  std::unique_ptr<ZullClient> Client;
  std::unique_ptr<ZullConcurrency> Concurrency;
  std::unique_ptr<ZullCreate> Create;
  std::unique_ptr<ZullHelper> Helper;
  std::unique_ptr<ZullSecurity> Security;
  std::unique_ptr<EventsChannel> Events;
  ZullEventNames EventNames;
  std::unique_ptr<ZullRuntime> Runtime;
  std::unique_ptr<ZullArgs> Args;
};

// Never destroyed: the set's socket, torn down at exit, would answer its waiting requests
// into statics that may be gone by then.
std::shared_ptr<Zull::State>& Zull::Slot() {
  static auto* state = new std::shared_ptr<State>;
  return *state;
}

Zull::State& Zull::Current() {
  auto& state = Slot();
  // The slot stays empty until the constructor returns. A constructor in the set that called one
  // of the accessors during first use would therefore start building another set, without end.
  if (!state) state = std::make_shared<State>();
  return *state;
}

void Zull::ResetAllConnections() {
  engine::Console::Error("Resetting all connections");
  // The previous set goes now; whoever still holds its connection keeps it, and replies on
  // their way find its facades gone through their weak handles.
  Slot() = std::make_shared<State>();
}

// The references returned by these accessors point into the current set and dangle after
// ResetAllConnections. To keep a connection across a reset, copy the shared pointer.
const std::shared_ptr<Networking::IClientSocket>& Zull::Connection() { return Current().Connection; }
ZullAdvancedSettings& Zull::Advanced() { return *Current().Advanced; }
ZullClient& Zull::Client() { return *Current().Client; }
ZullConcurrency& Zull::Concurrency() { return *Current().Concurrency; }
ZullCreate& Zull::Create() { return *Current().Create; }
ZullHelper& Zull::Helper() { return *Current().Helper; }
ZullSecurity& Zull::Security() { return *Current().Security; }
EventsChannel& Zull::Events() { return *Current().Events; }
const ZullEventNames& Zull::EventNames() { return Current().EventNames; }
ZullRuntime& Zull::Runtime() { return *Current().Runtime; }
ZullArgs& Zull::Args() { return *Current().Args; }

void Zull::Connect(const std::string& ip, int32_t port, float timeoutSeconds) {
  // The socket's Connect gets whole milliseconds: 2.5 seconds become 2500, and fractions of a
  // millisecond are cut off. WhenConnected passes its seconds on unchanged.
  Connection()->Connect(ip, port, static_cast<int32_t>(timeoutSeconds * 1000));
}

void Zull::WhenConnected(std::function<void(Networking::IClientSocket&)> callback, float timeoutSeconds) {
  Connection()->WaitConnection(std::move(callback), timeoutSeconds);
}

}  // namespace Tessel::MasterServer
