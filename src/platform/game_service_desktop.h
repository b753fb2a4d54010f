#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_service.h"
#include "platform/post_to_main_thread.h"

namespace platform {

// The desktop stand-in of the game service. Sign-in answers "not signed in" unless a user id
// is configured; it can also be told never to answer. Scores and achievement progress are
// recorded, not sent anywhere. Answers come through the post function (at once without one).
class DesktopGameService final : public IGameService {
 public:
  enum class SignIn { Refuse, Accept, NeverAnswer };
  struct Score {
    int64_t score;
    std::string leaderboardId;
  };
  struct Progress {
    std::string achievementId;
    double progress;
  };

  DesktopGameService(SignIn signIn = SignIn::Refuse, std::string userId = {}, PostToMainThread post = {});
  // Configuration "gameServiceUserId": a user id signs in with it; "gameServiceSignIn":
  // "never" leaves sign-in unanswered.
  static DesktopGameService FromConfig(PostToMainThread post);

  void Activate() override {}
  bool IsAuthenticated() const override { return authenticated_; }
  std::string UserId() const override { return authenticated_ ? userId_ : std::string(); }
  void Authenticate(Completion done) override;
  void ReportScore(int64_t score, const std::string& leaderboardId, Completion done) override;
  void ReportProgress(const std::string& achievementId, double progress, Completion done) override;

  const std::vector<Score>& Scores() const { return scores_; }
  const std::vector<Progress>& Achievements() const { return achievements_; }

 private:
  void Answer(Completion done, bool success);

  SignIn signIn_;
  std::string userId_;
  PostToMainThread post_;
  bool authenticated_ = false;
  std::vector<Score> scores_;
  std::vector<Progress> achievements_;
};

}  // namespace platform
