#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/task.h"
#include "game/system/singleton.h"
#include "platform/game_service.h"

namespace Vellgard {

// Signs the player in to the platform's game service on every root connection, then starts
// the automatic login whatever came of it. A sign-in that does not answer within
// SIGN_IN_TIMEOUT seconds counts as failed, so it never blocks the login.
class GameServicesManager : public Singleton<GameServicesManager> {
 public:
  static constexpr double SIGN_IN_TIMEOUT = 5;

  // The platform's service; the desktop stand-in from the configuration unless set.
  static platform::IGameService& Service();
  static void SetService(std::shared_ptr<platform::IGameService> service);

  void Login();
  std::string PlayGamesID() const { return Service().UserId(); }
  void OnAuthenticated(bool success);
  void OnContinue();

 protected:
  void Awake() override;

 private:
  engine::Task SignInTimeout(uint64_t attempt);

  // Only the first of the answer and the time-out of an attempt goes on to the login.
  uint64_t attempt_ = 0;
  bool waiting_ = false;
};

}  // namespace Vellgard
