/*
 * Acts out a game service locally: the sign-in mode fixed at construction decides what
 * Authenticate does, while scores and progress are appended to vectors and reported as successful.
 * Answers go through Answer, which posts the completion or runs it on the spot.
 */
#include "platform/game_service_desktop.h"

#include "platform/config.h"

namespace platform {

DesktopGameService::DesktopGameService(SignIn signIn, std::string userId, PostToMainThread post)
    : signIn_(signIn), userId_(std::move(userId)), post_(std::move(post)) {}

DesktopGameService DesktopGameService::FromConfig(PostToMainThread post) {
  const Config& config = Config::Default();
  std::string userId = config.Get<std::string>("gameServiceUserId", "");
  SignIn signIn = userId.empty() ? SignIn::Refuse : SignIn::Accept;
  // Checked last, so "never" wins even when a user id is configured.
  if (config.Get<std::string>("gameServiceSignIn", "") == "never") signIn = SignIn::NeverAnswer;
  return DesktopGameService(signIn, std::move(userId), std::move(post));
}

void DesktopGameService::Answer(Completion done, bool success) {
  if (!done) return;
  // Without a post function the completion runs before the caller's own call returns.
  if (!post_) return done(success);
  post_([done = std::move(done), success] { done(success); });
}

void DesktopGameService::Authenticate(Completion done) {
  switch (signIn_) {
    case SignIn::NeverAnswer: return;
    case SignIn::Refuse: return Answer(std::move(done), false);
    case SignIn::Accept:
      // Set before answering, so UserId already gives the configured id when the completion runs.
      authenticated_ = true;
      return Answer(std::move(done), true);
  }
}

void DesktopGameService::ReportScore(int64_t score, const std::string& leaderboardId, Completion done) {
  scores_.push_back({score, leaderboardId});
  Answer(std::move(done), true);
}

void DesktopGameService::ReportProgress(const std::string& achievementId, double progress, Completion done) {
  achievements_.push_back({achievementId, progress});
  Answer(std::move(done), true);
}

}  // namespace platform
