/*
 * Gets the root address from a web page and keeps trying to connect a tier's socket until it
 * succeeds. ConnectToRootMasterServer either starts LoadRootAddress or, once the address is known,
 * goes straight to StartConnecting, which runs the StartConnection loop as a task. The socket's
 * events come back through OnConnected and OnDisconnected, which reset the shared wait and raise
 * the static event of the tier. A failed lookup shows an overlay whose retry button begins again
 * from the top.
 */
#include "game/network/master_server_generic/dynamic_connection_to_master.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

#include "game/network/master_server_generic/authentication_manager.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/services/i_loading_overlay.h"
#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "platform/config.h"
#include "platform/http.h"
#include "tessel/networking/b_timer.h"

namespace Vellgard {

namespace {

// Returns a view into the caller's text, which must outlive it. The cast to unsigned char is
// needed because std::isspace is undefined for negative values.
std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool IsHostLabel(std::string_view label) {
  // DNS allows at most 63 characters in a label and 253 in a written name, the limit checked in
  // IsHostOrAddress.
  if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
  return std::all_of(label.begin(), label.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
  });
}

}  // namespace

DynamicConnectionToMaster::DynamicConnectionToMaster()
    : rootMasterServerPort(platform::Config::Default().RootPort()),
      lookupUrl(platform::Config::Default().RootAddressLookupUrl()) {}

// Defined here because the header only declares platform::Http, and unique_ptr needs the full type
// to delete it.
DynamicConnectionToMaster::~DynamicConnectionToMaster() = default;

bool DynamicConnectionToMaster::IsHostOrAddress(std::string_view text) {
  if (text.empty() || text.size() > 253) return false;
  // inet_pton needs a terminated string, which a string_view does not promise.
  const std::string literal(text);
  unsigned char buffer[16];
  if (inet_pton(AF_INET, literal.c_str(), buffer) == 1 || inet_pton(AF_INET6, literal.c_str(), buffer) == 1)
    return true;
  size_t start = 0;
  // Checks one label per pass. For "a.example" it takes "a", moves start to 2, then takes the rest
  // and returns true. "a..b" and a trailing dot give an empty label and are refused.
  while (true) {
    const size_t dot = text.find('.', start);
    if (!IsHostLabel(text.substr(start, dot == std::string_view::npos ? dot : dot - start))) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

void DynamicConnectionToMaster::ConnectToRootMasterServer() {
  Log::Info("Connecting to root master server", LogCategory::NETWORK_DATA);
  auto root = GetConnection(MasterServerType::Root);
  if (root && root->IsConnected()) {
    Log::Error("Already connected");
    // With a connection up, this call just drops it and sets a long delay for the next one. If the
    // address is known, that next call waits 10 s before connecting, and the last line of this
    // method then brings the delay back to 0.2 s.
    initDelay = 10;
    root->Disconnect();
    return;
  }
  // Ends a lookup or connect loop still running on this component, whatever its tier, so that a
  // repeated call does not leave two loops on one socket.
  StopAllTasks();
  if (rootServerIP.empty()) {
    StartTask(LoadRootAddress());
  } else {
    Log::Error("Reconnecting");
    StartConnecting(rootServerIP, rootMasterServerPort, MasterServerType::Root, initDelay);
  }
  if (initDelay > 0.2f) initDelay = 0.2f;
}

void DynamicConnectionToMaster::ShowLookupFailure() {
  // The overlay may keep this action longer than the component lives, hence the checked Ref.
  engine::Ref<DynamicConnectionToMaster> self(this);
  LoadingOverlay::Get().Show("Unable to connect to the Internet", "Retry", [self] {
    if (auto* component = self.Get()) component->ConnectToRootMasterServer();
  });
}

engine::Task DynamicConnectionToMaster::LoadRootAddress() {
  Log::Error("Loading remote IP from " + lookupUrl);
  // Built on the first lookup and kept for later retries.
  if (!http_) {
    platform::HttpOptions options;
    options.caFile = platform::Config::Default().CaFile();
    Tessel::Networking::BTimer::Instance();  // runs the replies on the main thread
    http_ = std::make_unique<platform::Http>(
        [](std::function<void()> action) { Tessel::Networking::BTimer::ExecuteOnMainThread(std::move(action)); },
        options);
  }
  // Shared with the callback, so a reply that arrives after StopAllTasks has ended this task still
  // has a valid place to write to.
  auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
  http_->Get(lookupUrl, [reply](const platform::HttpResponse& response) { *reply = response; });
  engine::WaitUntil arrived{[reply] { return reply->has_value(); }};
  co_await std::move(arrived);

  const platform::HttpResponse& response = **reply;
  // A view into the body held by reply, so it stays valid until the copy into rootServerIP.
  const std::string_view address = Trim(response.body);
  // A page that loads but holds something other than a host is a failure too; with no transport
  // error, the log line shows its HTTP status.
  if (!response.Succeeded() || address.empty() || !IsHostOrAddress(address)) {
    Log::Error("Root address lookup failed: " +
               (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
    ShowLookupFailure();
    co_return;
  }
  Log::Info("OK. Should start connecting to root now");
  // Stored before connecting, so later calls skip the lookup even if the start below throws.
  rootServerIP = std::string(address);
  try {
    StartConnecting(rootServerIP, rootMasterServerPort, MasterServerType::Root, 0.2f);
  } catch (const std::exception& e) {
    Log::Error(std::string("Connecting to root failed: ") + e.what());
    ShowLookupFailure();
  }
}

void DynamicConnectionToMaster::StartConnecting(const std::string& ip, int port, MasterServerType type,
                                                float initialDelay) {
  // One value for the tiers together: the address of the latest start, which OnConnected passes to
  // OnIPLoaded.
  currentIP_ = ip;
  Log::Info("StartConnecting to " + ip + ":" + std::to_string(port) + " (" + EnumExt::NameOf(type) + ")",
            LogCategory::MASTER_SERVER);
  StartTask(StartConnection(ip, port, type, initialDelay));
}

std::shared_ptr<Tessel::Networking::IClientSocket> DynamicConnectionToMaster::GetConnection(MasterServerType type) {
  SingleZull* tier = DynamicZull::GetSingleServer(type);
  return tier ? tier->Connection : nullptr;
}

// Takes the address by value because the task runs on after the caller's string may be gone.
engine::Task DynamicConnectionToMaster::StartConnection(std::string ip, int port, MasterServerType type,
                                                        float initialDelay) {
  co_await engine::WaitSeconds{initialDelay};
  auto socket = GetConnection(type);
  if (!socket) co_return;

  // At most one pair of our handlers on each tier's socket.
  if (connectedHandlers.erase(type) > 0) Log::Warn("Resetting connected handlers");
  disconnectedHandlers.erase(type);
  engine::Ref<DynamicConnectionToMaster> self(this);
  connectedHandlers[type] = socket->Connected().Add([self, type] {
    if (auto* c = self.Get()) c->OnConnected(type);
  });
  disconnectedHandlers[type] = socket->Disconnected().Add([self, type] {
    if (auto* c = self.Get()) c->OnDisconnected(type);
  });

  // If no attempt succeeds, the waits run 0.5, 1, 2, 4, 8, 8 s and so on. The loop ends at the
  // first connection, so a later drop needs a new StartConnecting.
  while (true) {
    co_await engine::NextFrame{};
    if (socket->IsConnected()) co_return;
    const std::string target = ip + ":" + std::to_string(port);
    Log::Warn((socket->IsConnecting() ? "Retrying to connect to server at: " : "Connecting to server at: ") + target,
              LogCategory::MASTER_SERVER);
    socket->Connect(ip, port);
    co_await engine::WaitSeconds{TIME_TO_CONNECT};
    // Doubles only after a failed wait; otherwise it would undo the reset made by OnConnected. The
    // wait is a member, so loops for different tiers share it.
    if (!socket->IsConnected()) TIME_TO_CONNECT = std::min(TIME_TO_CONNECT * 2, MAX_TIME_TO_CONNECT);
  }
}

void DynamicConnectionToMaster::OnConnected(MasterServerType type) {
  TIME_TO_CONNECT = MIN_TIME_TO_CONNECT;
  auto socket = GetConnection(type);
  Log::Info("Connected to: " + EnumExt::NameOf(type) + " : " + socket->ConnectionIp() + ":" +
                std::to_string(socket->ConnectionPort()),
            LogCategory::MASTER_SERVER);
  // Done before the event, so that its subscribers no longer see this tier as logged out.
  if (auto* manager = AuthenticationManager::Instance().Get()) manager->ResetIntendedDisconnect(type);
  switch (type) {
    case MasterServerType::Root: OnConnectedToRootMaster.Invoke(); break;
    case MasterServerType::Data: OnConnectedToDataMaster.Invoke(); break;
    case MasterServerType::Chat: OnConnectedToChatMaster.Invoke(); break;
    case MasterServerType::Voice: OnConnectedToVoiceMaster.Invoke(); break;
  }
  OnIPLoaded.Invoke(currentIP_);
}

void DynamicConnectionToMaster::OnDisconnected(MasterServerType type) {
  TIME_TO_CONNECT = MIN_TIME_TO_CONNECT;
  auto socket = GetConnection(type);
  Log::Warn("Disconnected from: " + EnumExt::NameOf(type) + " : " + socket->ConnectionIp() + ":" +
                std::to_string(socket->ConnectionPort()),
            LogCategory::MASTER_SERVER);
  switch (type) {
    case MasterServerType::Root: OnDisconnectedFromRootMaster.Invoke(); break;
    case MasterServerType::Data: OnDisconnectedFromDataMaster.Invoke(); break;
    case MasterServerType::Chat: OnDisconnectedFromChatMaster.Invoke(); break;
    case MasterServerType::Voice: OnDisconnectedFromVoiceMaster.Invoke(); break;
  }
}

void DynamicConnectionToMaster::OnApplicationQuit() {
  Log::Warn("Application quitting: disconnecting every master server");
  DynamicZull::DisconnectAll();
}

}  // namespace Vellgard
