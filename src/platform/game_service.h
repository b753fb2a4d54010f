#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The platform's game service: sign-in of the local user, a leaderboard, achievements.
// Completions are expected on the main thread.
class IGameService {
 public:
  using Completion = std::function<void(bool success)>;

  virtual ~IGameService() = default;
  // Makes the service the app's active social platform.
  virtual void Activate() = 0;
  virtual bool IsAuthenticated() const = 0;
  // Empty while nobody is signed in.
  virtual std::string UserId() const = 0;
  virtual void Authenticate(Completion done) = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, Completion done) = 0;
  // progress is a percentage, 0 to 100.
  virtual void ReportProgress(const std::string& achievementId, double progress, Completion done) = 0;
};

}  // namespace platform
