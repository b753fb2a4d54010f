#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/ref.h"

#include "engine/behaviour.h"
#include "game/services/start_up_events.h"

namespace Vellgard {

class PrivacyPolicy;

// Runs when the menu scene starts: the privacy gate, then the root connection, or straight
// back to the character screen after a match. Also offers the rating dialog.
class ClientStarter : public engine::Behaviour {
 public:
  static constexpr const char* FIRST_STARTED_KEY = "FirstStartefawe9awefawef8714hf8h98f2";
  static constexpr int MINUTES_TO_SHOW_RATING = 30;
  static constexpr int MIN_KILLS_TO_SHOW_RATING = 5;

  // The audio and the notifications listen to it as StartUpEvents::OnMainMenuShown.
  static inline engine::Event<>& OnMainMenuShown = StartUpEvents::OnMainMenuShown;

  // The two templates: the privacy panel and the rating dialog.
  std::function<PrivacyPolicy&()> privacyPolicyTemplate;
  std::function<void()> ratingDialogTemplate;

  static std::string FirstStarted();
  static void SetFirstStarted(const std::string& value);

  void OnStarted();
  void OnPlayerDataLoaded();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscription dataToken_;
};

}  // namespace Vellgard
