/*
 * Signs the player in to the game service and then moves on to the root login, whether the answer
 * is yes, no or absent. Login starts a timer and an authentication request that share attempt_ and
 * waiting_; the first to finish clears waiting_, and the other then returns without effect. Both
 * paths meet in OnAuthenticated.
 */
#include "game/mobile/game_services_manager.h"

#include "base/slog/log.h"
#include "game/network/client/client_requests_master_server.h"
#include "platform/game_service_desktop.h"
#include "tessel/networking/b_timer.h"

namespace Vellgard {

namespace {
std::shared_ptr<platform::IGameService>& Slot() {
  static std::shared_ptr<platform::IGameService> service;
  return service;
}
}  // namespace

// Builds the default service on first use. Setting null through SetService makes the next call
// build it again.
platform::IGameService& GameServicesManager::Service() {
  auto& service = Slot();
  if (!service) {
    Tessel::Networking::BTimer::Instance();  // runs the answers on the main thread
    service = std::make_shared<platform::DesktopGameService>(
        platform::DesktopGameService::FromConfig(Tessel::Networking::BTimer::MainThreadPost()));
  }
  return *service;
}

void GameServicesManager::SetService(std::shared_ptr<platform::IGameService> service) {
  Slot() = std::move(service);
}

void GameServicesManager::Awake() { Service().Activate(); }

void GameServicesManager::Login() {
  if (Service().IsAuthenticated()) {
    Log::Error("Already authenticated! " + Service().UserId());
    OnContinue();
    return;
  }
  Log::Info("Trying to login");
  // Answers and timers of an earlier Login carry the old number and are ignored: after a second
  // call attempt_ is 2, and a callback holding 1 returns.
  const uint64_t attempt = ++attempt_;
  // Set before the request, so that an answer arriving inside Authenticate itself still counts.
  waiting_ = true;
  engine::Ref<GameServicesManager> self(this);
  StartTask(SignInTimeout(attempt));
  Service().Authenticate([self, attempt](bool success) {
    auto* manager = self.Get();
    if (manager == nullptr || attempt != manager->attempt_ || !manager->waiting_) return;
    manager->waiting_ = false;
    manager->OnAuthenticated(success);
  });
}

engine::Task GameServicesManager::SignInTimeout(uint64_t attempt) {
  co_await engine::WaitSecondsRealtime{SIGN_IN_TIMEOUT};
  if (attempt != attempt_ || !waiting_) co_return;
  waiting_ = false;
  Log::Error("Sign-in did not answer in time");
  OnAuthenticated(false);
}

void GameServicesManager::OnAuthenticated(bool success) {
  Log::Info(std::string("OnAuthenticated: ") + (success ? "True" : "False"));
  Log::Error(success ? "GP UserID: " + Service().UserId() : std::string("Not authenticated"));
  OnContinue();
}

void GameServicesManager::OnContinue() {
  Log::Error("GP UserID: " + Service().UserId());
  if (auto* session = ClientRequestsMasterServer::Instance().Get()) session->TryLoginToRoot();
}

}  // namespace Vellgard
