/*
 * Follows the account's active challenge through events the client sees and writes task and
 * progress to two labels. Gaining control reads the quest and chooses one listening event and a
 * goal; after that kill reports, pickups or FixedUpdate move the progress only if they match that
 * event. The value shown is the reported count plus progressToStartWith. A separate clock,
 * expireSeconds, runs down in FixedUpdate, where exactly -1 means that no clock is running.
 */
#include "game/ui/match/quest_helper.h"

#include <cmath>

#include "base/slog/log.h"
#include "engine/object_map.h"
#include "engine/time.h"
#include "game/game_settings/challenge_registry.h"
#include "game/network/game_server/challenge_manager.h"
#include "game/network/player_account.h"
#include "game/player/kill_stat.h"
#include "game/services/i_challenge_texts.h"
#include "tessel/utils/date_time.h"

namespace Vellgard {

namespace {

// A pickup goal: the one required event that stands for it.
std::optional<QuestHelper::LISTENING_EVENT> PickupGoal(const ChallengeSettings& challenge) {
  // Only a challenge with a single required event can be counted as a pickup goal; with several,
  // one running number could not stand for them all.
  if (challenge.requiredGameEvents.size() != 1) return std::nullopt;
  switch (challenge.requiredGameEvents.front()) {
    case GAME_EVENT_ID::EAT_20_MUSHROOMS:
      return QuestHelper::LISTENING_EVENT::Mushroom;
    case GAME_EVENT_ID::EAT_20_STEAKS:
      return QuestHelper::LISTENING_EVENT::Food;
    case GAME_EVENT_ID::DRINK_20_MEADS:
      return QuestHelper::LISTENING_EVENT::Mead;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The reset comes before the subscriptions, so it cannot wipe a quest that a control-gained event
// has just set up.
void QuestHelper::Initialize() {
  SetIsClosable(false);
  PanelSingleton<QuestHelper>::Initialize();
  ResetQuestHelper();
  // At once, not at Start: the own player can take control in the frame the scene is built.
  engine::Ref<QuestHelper> self(this);
  killUpdated_ = KillStat::OnClientKillUpdated.Add([self](std::int32_t kills) {
    if (QuestHelper* q = self.Get()) q->OnKillUpdated(kills);
  });
  controlGained_ = PlayerControllerClient::OnClientControlGained.Add([self](PlayerControllerClient& p) {
    if (QuestHelper* q = self.Get()) q->OnClientAttached(p);
  });
  controlLost_ = PlayerControllerClient::OnClientControlLost.Add([self] {
    if (QuestHelper* q = self.Get()) q->OnClientDetached();
  });
}

void QuestHelper::OnClientAttached(PlayerControllerClient& player) {
  controller = engine::Ref<PlayerControllerClient>(&player);
  // Stops the clock of an earlier quest first, so the early returns below leave none running.
  expireSeconds = -1;
  PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account == nullptr || account->PlayerData() == nullptr) return;
  const auto& data = *account->PlayerData();
  // No quest, an id of 0 or less, or a quest already fulfilled leaves nothing to track.
  if (!data.ActiveQuest.has_value() || data.ActiveQuest->QuestID <= 0 || data.ActiveQuest->Fulfilled) return;
  const auto& quest = *data.ActiveQuest;
  const auto now = Tessel::Utils::DateTime::UtcNow();
  const auto expiration = quest.Expiration.ToUniversalTime();
  if (expiration.GetTicks() <= now.GetTicks()) {
    Log::Info("Challenge expired.", LogCategory::UI);
    return;
  }
  // Ticks are 100 nanoseconds, so 1e7 of them make a second: 905,000,000 ticks left give 90.5, cut
  // to 90. Less than a second left gives 0, not -1, so the next FixedUpdate marks the quest as
  // expired.
  expireSeconds = std::trunc(static_cast<float>(expiration.GetTicks() - now.GetTicks()) / 1e7f);
  const ChallengeRegistry* registry = ChallengeRegistry::Instance().Get();
  const auto challenge = registry != nullptr ? registry->GetChallenge(quest.QuestID) : nullptr;
  if (challenge == nullptr) {
    expireSeconds = -1;
    return;
  }
  SetNShow(ChallengeTexts::Get().ConstructChallengeText(*challenge));
  progressToStartWith = 0;
  goal = 0;
  listeningEvent = LISTENING_EVENT::None;
  switch (challenge->objective.Objective) {
    case CHALLENGE_OBJECTIVE::GameEvent:
      if (const auto pickup = PickupGoal(*challenge)) {
        listeningEvent = *pickup;
        goal = 10;
      } else {
        // Nothing here counts these events. The listening event stays None and the goal is their
        // number, so two required events read "0 / 2".
        goal = static_cast<std::int32_t>(challenge->requiredGameEvents.size());
      }
      break;
    case CHALLENGE_OBJECTIVE::SurviveTime:
      listeningEvent = LISTENING_EVENT::Time;
      goal = challenge->objective.Value;
      break;
    case CHALLENGE_OBJECTIVE::KillsInOneInstance:
      listeningEvent = LISTENING_EVENT::Kill;
      goal = challenge->objective.Value;
      break;
    // Kills add up over matches, so the saved progress is the starting point: with 7 saved and a
    // goal of 10, the text opens at "7 / 10" and a report of 3 kills gives DONE.
    // KillsInOneInstance starts from 0 instead.
    case CHALLENGE_OBJECTIVE::Kills:
      listeningEvent = LISTENING_EVENT::Kill;
      goal = challenge->objective.Value;
      progressToStartWith = quest.Progress;
      break;
    default:
      goal = challenge->objective.Value;
      break;
  }
  // Needs goal and progressToStartWith from the switch above, since the text is made from both.
  UpdateProgressText(0);
  if (challenge->condition != CHALLENGE_CONDITION::None) {
    std::vector<ChallengeActionNeeded> needed;
    ChallengeManager::IsConditionMet(data.Inventory.value_or(InventoryDbEntry{}), challenge->condition,
                                     needed);
    // Runs after the progress was written, so that it can blank it again. Listening stops too, or
    // the next kill or pickup would bring the progress back.
    if (!needed.empty()) {
      listeningEvent = LISTENING_EVENT::None;
      if (ui::Label* label = text.Get())
        label->SetText(taskString + " <color=red>Conditions not met.</color>");
      SetProgress("");
    }
  }
}

void QuestHelper::SetNShow(const std::string& task) {
  taskString = task;
  if (ui::Label* label = text.Get()) label->SetText(task);
  Show(true);
}

// The count is a running total, not an increase: a second call with 4 shows the same value as the
// first.
void QuestHelper::UpdateProgressText(std::int32_t count) {
  const std::int32_t value = count + progressToStartWith;
  SetProgress(value >= goal ? "<color=green>DONE</color>"
                            : std::to_string(value) + " / " + std::to_string(goal));
}

void QuestHelper::SetProgress(const std::string& value) {
  if (ui::Label* label = progressText.Get()) label->SetText(value);
}

void QuestHelper::OnKillUpdated(std::int32_t kills) {
  if (listeningEvent == LISTENING_EVENT::Kill) UpdateProgressText(kills);
}

void QuestHelper::OnRuntimeCollectibleCollected(CollectableCollisionResult result) {
  LISTENING_EVENT counted = LISTENING_EVENT::None;
  switch (result) {
    case CollectableCollisionResult::Mushrooms:
      counted = LISTENING_EVENT::Mushroom;
      break;
    case CollectableCollisionResult::Mead:
      counted = LISTENING_EVENT::Mead;
      break;
    case CollectableCollisionResult::Food:
      counted = LISTENING_EVENT::Food;
      break;
    default:
      return;
  }
  if (counted != listeningEvent) return;
  // Pickups arrive one at a time without a total, so they are added up in progressToStartWith and
  // the count passed on is 0.
  ++progressToStartWith;
  UpdateProgressText(0);
}

// Runs two independent clocks: the survived time, whose text is rewritten about once a second, and
// the time left until the quest expires.
void QuestHelper::FixedUpdate() {
  const float step = engine::Time::fixedDeltaTime();
  if (listeningEvent == LISTENING_EVENT::Time) {
    timer += step;
    refreshTimer -= step;
    if (refreshTimer <= 0) {
      UpdateProgressText(static_cast<std::int32_t>(timer));
      refreshTimer = 1;
    }
  }
  // Comparing a float for equality works here because -1 is only ever assigned. Counting down
  // cannot leave it there, since any result of 0 or less enters the expiry branch.
  if (expireSeconds == -1) return;
  expireSeconds -= step;
  if (expireSeconds <= 0) {
    SetProgress("<color=red>EXPIRED</color>");
    if (ui::Label* label = text.Get()) label->SetText(taskString);
    listeningEvent = LISTENING_EVENT::None;
    expireSeconds = -1;
    lastUpdateSeconds = -1;
  } else if (expireSeconds <= SHOW_EXPIRATION_IN_LAST_SECONDS) {
    // Rounding up shows 13 for 12.3 seconds left, and the label is rewritten only when that whole
    // number changes. The starting value of -1 for lastUpdateSeconds matches no positive second,
    // so the first countdown text is always written.
    currentSeconds = static_cast<std::int32_t>(std::ceil(expireSeconds));
    if (currentSeconds != static_cast<std::int32_t>(std::ceil(lastUpdateSeconds))) {
      if (ui::Label* label = text.Get()) {
        label->SetText(taskString + " <color=red>" + std::to_string(currentSeconds) + "</color>");
      }
      lastUpdateSeconds = expireSeconds;
    }
  }
}

// Stops the counting only; the panel is not hidden and the expiry clock is left running.
void QuestHelper::OnClientDetached() { listeningEvent = LISTENING_EVENT::None; }

void QuestHelper::ResetQuestHelper() {
  controller = nullptr;
  listeningEvent = LISTENING_EVENT::None;
  progressToStartWith = 0;
  goal = 0;
  timer = -1;
  refreshTimer = 0;
  Hide();
}

void QuestHelper::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<QuestHelper>::RemapReferences(map);
  map.Remap(text);
  map.Remap(progressText);
}

}  // namespace Vellgard
