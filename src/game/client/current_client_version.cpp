/*
 * Writes the version label at once and updates it if a ping to the root server is answered in
 * time. The address is either known at Start or arrives through OnIPLoaded; both ways lead to
 * PingTask, which creates the Ping object on first use and keeps it for later addresses.
 */
#include "game/client/current_client_version.h"

#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "platform/ping.h"
#include "tessel/networking/b_timer.h"
#include "ui/label.h"

namespace Vellgard {

// Defined here, where platform::Ping is a complete type, as the unique_ptr member needs.
CurrentClientVersion::CurrentClientVersion() = default;
CurrentClientVersion::~CurrentClientVersion() = default;

void CurrentClientVersion::SetLabel(const std::string& text) {
  if (auto* label = versionText.Get()) label->SetText(text);
}

void CurrentClientVersion::Start() {
  SetLabel(Version() + " (ping ?" "?)");
  if (!DynamicConnectionToMaster::CurrentIP().empty()) {
    StartTask(PingTask(DynamicConnectionToMaster::CurrentIP()));
    return;
  }
  engine::Ref<CurrentClientVersion> self(this);
  ipToken_ = DynamicConnectionToMaster::OnIPLoaded.Add([self](const std::string& address) {
    if (auto* version = self.Get()) version->StartTask(version->PingTask(address));
  });
}

void CurrentClientVersion::OnDestroy() { ipToken_.Reset(); }

// Takes the address by value, since the coroutine can outlive the caller's reference once it
// suspends.
engine::Task CurrentClientVersion::PingTask(std::string address) {
  if (!ping_) {
    Tessel::Networking::BTimer::Instance();  // runs the replies on the main thread
    ping_ = std::make_unique<platform::Ping>(
        [](std::function<void()> action) { Tessel::Networking::BTimer::ExecuteOnMainThread(std::move(action)); });
  }
  // Shared with the reply callback, which may still run after this coroutine has ended; -1 stands
  // for no answer.
  auto result = std::make_shared<int>(-1);
  ping_->Send(address, static_cast<std::uint16_t>(DynamicConnectionToMaster::Instance()
                                                      ? DynamicConnectionToMaster::Instance()->rootMasterServerPort
                                                      : 7878),
              [result](const platform::PingResult& r) { *result = r.roundTripMs; });
  co_await engine::WaitSeconds{1};
  if (*result >= 0) SetLabel(Version() + " (ping " + std::to_string(*result) + " ms)");
}

}  // namespace Vellgard
