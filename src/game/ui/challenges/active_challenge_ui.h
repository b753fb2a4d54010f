#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/data_packets/active_quest_db_entry.h"
#include "tessel/utils/date_time.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace Vellgard {

class ChallengeEntryUI;

// The player's active challenge on the challenges screen: progress, countdown, unmet
// equipment conditions and the cancel or complete button.
class ActiveChallengeUI final : public engine::Behaviour {
 public:
  engine::Ref<ChallengeEntryUI> activeChallengeEntry;
  engine::Ref<ui::Label> descriptionText;
  engine::Ref<ui::Label> progressText;
  engine::Ref<ui::Slider> progressSlider;
  engine::Ref<ui::Label> timerText;
  engine::Ref<ui::Label> actionsNeededText;
  engine::Ref<ui::Button> cancelButton;
  engine::Ref<ui::Button> completeButton;
  ActiveQuestDbEntry data;

  // Whether the current UTC time is after the date.
  static bool CheckIfExpired(const Tessel::Utils::DateTime& date);
  // Seconds from now until the date, negative when it has passed.
  static double GetSecondDifferenceOfTimes(const Tessel::Utils::DateTime& date);

  void Set(const ActiveQuestDbEntry& quest);
  void RefreshInventoryConditions();
  void SetFailed();
  void UpdateTimer();
  void UpdateTimeLeftText();
  void OnClickCancel();
  void OnClickComplete();
  bool HasFailed() const { return hasFailed; }

 protected:
  void Start() override;
  void Update() override { UpdateTimer(); }

 private:
  std::string objectiveStr;
  bool hasFailed = false;
  bool hasFulfilled = false;
  float timer = 0;
};

}  // namespace Vellgard
