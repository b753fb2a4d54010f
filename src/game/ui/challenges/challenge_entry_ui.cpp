/*
 * Draws challenge cards and builds the sentences that describe a challenge. Set stores the
 * settings and fills in picture, reward and time; RefreshState then adds the completed or active
 * label, matching by the stored id, and redraws the card as available or not. The static text
 * methods need no card, so the detail popup and the active challenge panel use them too. A tap
 * opens the detail popup with the stored settings.
 */
#include "game/ui/challenges/challenge_entry_ui.h"

#include <algorithm>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/item_settings.h"
#include "game/maps/scene_ids.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/challenges/challenge_detail.h"

namespace Vellgard {

// The map is built on the first call and never deleted, so the returned reference stays valid
// until the program ends.
const Tessel::Utils::OrderedMap<GAME_EVENT_ID, std::string>& ChallengeEntryUI::GAME_EVENT_STRINGS() {
  static const auto* strings = [] {
    auto* map = new Tessel::Utils::OrderedMap<GAME_EVENT_ID, std::string>();
    map->Set(GAME_EVENT_ID::JORMUNGANDR_3_ROUNDS, "Survive <b>3</b> rounds");
    map->Set(GAME_EVENT_ID::JORMUNGANDR_4_ROUNDS, "Survive <b>4</b> rounds");
    map->Set(GAME_EVENT_ID::JORMUNGANDR_5_ROUNDS, "Survive <b>5</b> rounds");
    map->Set(GAME_EVENT_ID::JORMUNGANDR_6_ROUNDS, "Survive <b>6</b> rounds");
    map->Set(GAME_EVENT_ID::DRINK_20_MEADS, "Drink <b>10</b> meads in one session");
    map->Set(GAME_EVENT_ID::EAT_20_STEAKS, "Eat <b>10</b> steaks in one session");
    map->Set(GAME_EVENT_ID::EAT_20_MUSHROOMS, "Eat <b>10</b> mushrooms in one session");
    return map;
  }();
  return *strings;
}

// Each phrase is put after the task, map and session parts, so it has to read on from a text such
// as "Kill 5 warriors". None has no entry because the caller tests for it first.
const Tessel::Utils::OrderedMap<CHALLENGE_CONDITION, std::string>& ChallengeEntryUI::CONDITION_STRINGS() {
  static const auto* strings = [] {
    auto* map = new Tessel::Utils::OrderedMap<CHALLENGE_CONDITION, std::string>();
    map->Set(CHALLENGE_CONDITION::Naked, "with <b>nothing equipped</b>");
    map->Set(CHALLENGE_CONDITION::Stone, "with a <b>stone</b> as your only weapon");
    map->Set(CHALLENGE_CONDITION::BrokenSword, "with a <b>broken sword</b> as your only weapon");
    map->Set(CHALLENGE_CONDITION::BrokenShield, "with a <b>broken shield</b> as your only weapon");
    map->Set(CHALLENGE_CONDITION::Stick, "with a <b>wooden stick</b> as your only weapon");
    map->Set(CHALLENGE_CONDITION::NoobSword, "with a <b>noob sword</b> as your only weapon");
    map->Set(CHALLENGE_CONDITION::Axe, "with a <b>felling axe</b> as your only weapon");
    return map;
  }();
  return *strings;
}

// Joins the parts in a fixed order: description, task, map, session, condition, reward and time
// limit. For 5 kills in one session with the Stone condition, no map and both switches off, the
// result without its bold tags is "Task: Kill 5 warriors in one session with a stone as your only
// weapon".
std::string ChallengeEntryUI::ConstructChallengeText(const ChallengeSettings& s, bool withReward,
                                                     bool withDetails) {
  std::string text;
  if (withDetails) text += s.description + "\n\n";
  text += "Task: ";
  switch (s.objective.Objective) {
    case CHALLENGE_OBJECTIVE::Kills:
    case CHALLENGE_OBJECTIVE::KillsInOneInstance:
      text += "Kill <b>" + std::to_string(s.objective.Value) + "</b> warriors";
      break;
    case CHALLENGE_OBJECTIVE::GameEvent:
      text += ConstructGameEventObjectiveString(s.requiredGameEvents);
      break;
    case CHALLENGE_OBJECTIVE::SurviveTime:
      // The value is in seconds and the division drops the rest: 600 gives 10 minutes and 90 gives
      // 1.
      text += "Survive for <b>" + std::to_string(s.objective.Value / 60) + "</b> minutes";
      break;
    default:
      text += "No text set";
      break;
  }
  if (s.map != SCENE_IDS::Unset) text += " in " + EnumExt::NameOf(s.map);
  if (s.objective.Objective == CHALLENGE_OBJECTIVE::KillsInOneInstance) text += " in one session";
  if (s.condition != CHALLENGE_CONDITION::None) {
    const std::string* condition = CONDITION_STRINGS().Find(s.condition);
    text += " " + (condition != nullptr ? *condition : std::string());
  }
  if (withReward) {
    text += "\n\nReward: <b>";
    switch (s.reward.Reward) {
      case CHALLENGE_REWARD::Coins:
        text += std::to_string(s.reward.Value) + " gold";
        break;
      case CHALLENGE_REWARD::Item: {
        const auto registry = ItemRegistry::Instance();
        // For an item reward, Value holds the item's category and Value2 its id within that
        // category.
        const auto item = registry != nullptr
                              ? registry->GetItem(static_cast<ITEM_TYPE>(s.reward.Value), s.reward.Value2)
                              : nullptr;
        // An item the catalogue lacks names nothing (the catalogue logged it).
        if (item != nullptr) text += item->ItemSettings->ItemName();
        break;
      }
      case CHALLENGE_REWARD::WoodenChest:
        text += "Wooden treasure chest";
        break;
      case CHALLENGE_REWARD::SilverChest:
        text += "Silver treasure chest";
        break;
      default:
        break;
    }
    // Closes the tag opened before the switch, so the markup stays balanced even for a reward kind
    // that adds no text.
    text += "</b>";
  }
  if (withDetails) {
    text += "\n\n<i>You have " + GetReadableTime(s.timeForCompletion) + " to complete this challenge.</i>";
  }
  return text;
}

// Joins the phrases as a list: two events read "A and B", three read "A, B, and C". An event
// without a phrase is logged and adds no words of its own; an empty list gives an empty text.
std::string ChallengeEntryUI::ConstructGameEventObjectiveString(const std::vector<GAME_EVENT_ID>& events) {
  std::string text;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i > 0) {
      const bool last = i + 1 == events.size();
      text += !last ? ", " : events.size() == 2 ? " and " : ", and ";
    }
    if (const std::string* event = GAME_EVENT_STRINGS().Find(events[i])) {
      text += *event;
    } else {
      Log::Error("Invalid game event: " + EnumExt::NameOf(events[i]), LogCategory::UI);
    }
  }
  return text;
}

// Counts whole hours and drops the rest: 5400 seconds give "1 hour" and 7200 give "2 hours".
std::string ChallengeEntryUI::GetReadableTime(std::int32_t seconds) {
  const std::int32_t hours = seconds / 3600;
  // Days are used from 25 hours upward, and only when the hours divide evenly by 24. So 172800
  // gives "2 days", while 86400 stays "24 hours" and 180000 stays "50 hours".
  if (seconds >= 90000 && hours % 24 == 0) return std::to_string(seconds / 86400) + " days";
  return std::to_string(hours) + " hour" + (seconds >= 7200 ? "s" : "");
}

// Draws the card as available and leaves the label alone; RefreshState has to follow to show the
// player's state. Null drops the settings but keeps what is already drawn, and from then on
// SetCard does nothing and a tap opens no popup.
void ChallengeEntryUI::Set(std::shared_ptr<const ChallengeSettings> challenge) {
  settings = std::move(challenge);
  if (settings == nullptr) return;
  ChallengeID = settings->challengeID;
  SetCard(true);
  ui::Image* image = rewardImage.Get();
  ui::Label* text = rewardText.Get();
  // Image and text are both optional, so each is checked here once for all reward kinds. A kind
  // the switch does not know keeps the earlier picture and caption.
  auto reward = [&](const std::string& sprite, const std::string& caption) {
    if (image != nullptr) image->sprite = sprite;
    if (text != nullptr) text->SetText(caption);
  };
  switch (settings->reward.Reward) {
    case CHALLENGE_REWARD::Coins:
      reward(coinSprite, std::to_string(settings->reward.Value));
      break;
    case CHALLENGE_REWARD::Item:
      reward(itemSprite, "item");
      break;
    case CHALLENGE_REWARD::WoodenChest:
      reward(woodenChestSprite, "");
      break;
    case CHALLENGE_REWARD::SilverChest:
      reward(metalChestSprite, "");
      break;
    default:
      break;
  }
  if (ui::Label* time = timeText.Get()) time->SetText(GetReadableTime(settings->timeForCompletion));
}

// Works from the stored settings alone, so RefreshState can redraw the same card with another
// availability.
void ChallengeEntryUI::SetCard(bool available) {
  if (settings == nullptr) return;
  SetTitle(settings->challengeName);
  const auto rarity = static_cast<std::int32_t>(settings->rarity);
  SetSlot(rarity, available);
  SetRibbon(rarity, available);
  SetItemImage(settings->sprite, available);
}

// Completed wins over active when an id is both. Only a completed challenge makes the card
// unavailable; the active one is still drawn as available.
void ChallengeEntryUI::RefreshState(std::int32_t activeID, const std::vector<std::int32_t>& completed) {
  // Switched on for the first two cases and off again in the last branch, so a reused card does
  // not keep an old label.
  if (ui::Image* l = label.Get()) l->gameObject().SetActive(true);
  bool available = true;
  if (std::find(completed.begin(), completed.end(), ChallengeID) != completed.end()) {
    if (ui::Label* t = labelText.Get()) t->SetText("Completed");
    if (ui::Image* l = label.Get()) l->color = completedLabelColor;
    available = false;
  } else if (activeID > 0 && activeID == ChallengeID) {
    SetAsCurrentlyActive();
  } else if (ui::Image* l = label.Get()) {
    l->gameObject().SetActive(false);
  }
  SetSlotAvailability(available);
  SetCard(available);
}

// ActiveChallengeUI::Set calls this without RefreshState, so it has to switch the label on itself.
void ChallengeEntryUI::SetAsCurrentlyActive() {
  if (ui::Image* l = label.Get()) {
    l->gameObject().SetActive(true);
    l->color = activeLabelColor;
  }
  if (ui::Label* t = labelText.Get()) t->SetText("Active");
}

void ChallengeEntryUI::OnClick() {
  UiSounds::Get().PlayUIClick(false);
  if (const auto detail = ChallengeDetail::Instance(); detail != nullptr && settings != nullptr) {
    detail->SetNShow(settings);
  }
}

}  // namespace Vellgard
