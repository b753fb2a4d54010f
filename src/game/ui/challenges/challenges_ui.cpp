/*
 * Keeps the challenges screen in step with the player document that ScreenRequests::Player()
 * returns. The first opening builds a card for each definition through Init, and later openings
 * refresh the existing ones. RefreshActiveQuest has to run before the cards are refreshed, because
 * it sets the activeChallengeID they are compared with. The start, cancel and complete requests
 * share one pattern: on success the reply is written to the player document, Updated redraws from
 * it, and OnChallengesUpdated is raised after that. On failure a message is shown and the document
 * stays as it was.
 */
#include "game/ui/challenges/challenges_ui.h"

#include <algorithm>

#include "base/slog/log.h"
#include "game/client/analytics_manager.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/treasure_registry.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/id_packet.h"
#include "game/network/root_master_server/root_request.h"
#include "game/services/i_character_screen.h"
#include "game/system/utc_clock.h"
#include "game/ui/challenges/active_challenge_ui.h"
#include "game/ui/challenges/challenge_entry_ui.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/on_click.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/screen_requests.h"
#include "game/ui/shop/player_funds_ui.h"
#include "game/ui/text_manager.h"
#include "ui/rect_transform.h"

namespace Vellgard {

using Tessel::Networking::ResponseStatus;

namespace {

// May be null. Callers fetch it when they need it, also inside the reply callbacks, instead of
// keeping a pointer from the time of the request.
PlayerDbEntry* Player() { return ScreenRequests::Player(); }

// The definitions the registry holds, in its list order.
std::vector<std::shared_ptr<const ChallengeSettings>> Definitions() {
  std::vector<std::shared_ptr<const ChallengeSettings>> all;
  const auto registry = ChallengeRegistry::Instance();
  if (registry == nullptr) return all;
  std::shared_ptr<const ChallengeListSettings> list = registry->allItemList;
  // The registry's own list comes first; the content library's is the fallback. With neither, the
  // result is empty and Init builds no cards.
  if (list == nullptr) {
    if (const ContentLibrary* content = ContentLibrary::Default()) list = content->challenges;
  }
  if (list == nullptr) return all;
  for (const auto& challenge : list->items) {
    // A listed challenge whose ID is not a key of the registry's dictionary gets no card.
    if (registry->ChallengeDictionary().contains(challenge->challengeID)) all.push_back(challenge);
  }
  return all;
}

}  // namespace

void ChallengesUI::Start() {
  Vellgard::OnClick(secondaryCloseButton, this, &ChallengesUI::OnClickClose);
  Vellgard::OnClick(thirdCloseButton, this, &ChallengesUI::OnClickClose);
}

void ChallengesUI::Show(bool b) {
  // Leaving the screen brings the badge up to date. Opening it refreshes or builds the contents
  // before the base class shows the panel, so old states are not seen.
  if (!b) {
    RefreshNotifications();
  } else if (initialized) {
    RefreshActiveQuest();
    RefreshEntries();
  } else {
    Init();
  }
  PanelSingleton::Show(b);
  // The preview gets the opposite state: hidden while this screen is up, back when it closes.
  CharacterScreen::Get().ShowCharacterPreview(!b);
  // The analytics entry, the scroll reset and the event below belong to an opening only.
  if (!b) return;
  if (const auto analytics = AnalyticsManager::Instance()) analytics->LogOpenedQuests();
  if (ui::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
  OnChallengesShown.Invoke();
}

void ChallengesUI::Init() {
  MapSprites.Clear();
  for (const MapImage& image : mapImages) MapSprites.Set(image.Map, image.Sprite);
  // Must come before the cards are made: their RefreshState below needs the current
  // activeChallengeID.
  RefreshActiveQuest();
  auto definitions = Definitions();
  // Lower rarity first, then lower difficulty; full ties keep the registry's order because the
  // sort is stable. For example, (rarity 2, difficulty 1), (1, 3), (1, 2) becomes (1, 2), (1, 3),
  // (2, 1).
  std::stable_sort(definitions.begin(), definitions.end(), [](const auto& a, const auto& b) {
    if (a->rarity != b->rarity) return a->rarity < b->rarity;
    return a->difficulty < b->difficulty;
  });
  const PlayerDbEntry* player = Player();
  // Without a player the list is empty, so the cards are still built, with no challenge passed as
  // completed.
  const std::vector<std::int32_t> completed =
      player != nullptr ? player->CompletedQuests : std::vector<std::int32_t>{};
  engine::Transform* parent = parentT.Get();
  for (const auto& definition : definitions) {
    // Cards need both a parent and a builder; lacking either, the loop ends at once and the screen
    // has no entries.
    if (parent == nullptr || !cardTemplate) break;
    ChallengeEntryUI& card = cardTemplate(*parent);
    card.Set(definition);
    card.RefreshState(activeChallengeID, completed);
    challengeEntries.emplace_back(&card);
  }
  // The list is as tall as its rows of cards.
  if (auto* rect = parent != nullptr ? parent->gameObject().GetComponent<ui::RectTransform>() : nullptr) {
    // Integer division rounded up, so a partly filled row counts as a full one. 7 cards give (7 +
    // 2) / 3 = 3 rows and a height of 3 * 330 + 40 = 1030; 6 cards give 2 rows and 700.
    const auto rows = static_cast<float>((challengeEntries.size() + kColumns - 1) / kColumns);
    rect->sizeDelta.y = rows * kRowHeight + 40;
  }
  // From here on Show refreshes these cards instead of adding a second set.
  initialized = true;
}

void ChallengesUI::RefreshActiveQuest() {
  Log::Error("Refreshing active quest", LogCategory::UI);
  const PlayerDbEntry* player = Player();
  // A present entry is not enough: its QuestID must be above 0. An entry with ID 0 counts as no
  // active challenge.
  const bool active = player != nullptr && player->ActiveQuest && player->ActiveQuest->QuestID > 0;
  activeChallengeID = active ? player->ActiveQuest->QuestID : 0;
  if (engine::GameObject* go = noChallengeActiveGO.Get()) go->SetActive(!active);
  if (engine::GameObject* go = activeChallengeGO.Get()) go->SetActive(active);
  // The dereference relies on `active`, which is true only when both the player and the
  // ActiveQuest entry exist.
  if (ActiveChallengeUI* ui = activeChallengeUI.Get(); ui != nullptr && active) ui->Set(*player->ActiveQuest);
}

// Uses activeChallengeID as it was last set and does not read the active quest again, so call
// RefreshActiveQuest first if that may have changed.
void ChallengesUI::RefreshEntries() {
  const PlayerDbEntry* player = Player();
  const std::vector<std::int32_t> completed =
      player != nullptr ? player->CompletedQuests : std::vector<std::int32_t>{};
  for (const auto& entry : challengeEntries) {
    if (ChallengeEntryUI* card = entry.Get()) card->RefreshState(activeChallengeID, completed);
  }
}

void ChallengesUI::RefreshNotifications() {
  const PlayerDbEntry* player = Player();
  if (player == nullptr) return;
  const auto& quest = player->ActiveQuest;
  // Either state needs the player's attention. The expiration is converted to UTC because it is
  // compared with the UTC clock; at the exact moment of expiration the challenge does not count as
  // expired yet.
  const bool waiting = quest && quest->QuestID > 0 &&
                       (quest->Fulfilled || UtcClock::Now() > quest->Expiration.ToUniversalTime());
  if (NotifyIcon* badge = notifyIcon.Get()) badge->SetNumber(waiting ? 1 : 0, "!");
}

void ChallengesUI::Updated() {
  RefreshActiveQuest();
  RefreshEntries();
}

void ChallengesUI::StartChallenge(std::int32_t challengeID) {
  const PlayerDbEntry* player = Player();
  // One challenge at a time, checked before anything is sent. Fulfilled and Expiration are not
  // looked at, so a finished or expired challenge also blocks a new one until it is collected or
  // cancelled.
  if (player != nullptr && player->ActiveQuest && player->ActiveQuest->QuestID > 0) {
    if (const auto popUp = PopUpMessage::Instance()) {
      popUp->SetNShow("You already have one challenge active. Finish or cancel it.");
    }
    return;
  }
  IDPacket id;
  id.ID = challengeID;
  // The callback holds this Ref instead of `this`, because the screen may be gone when the reply
  // arrives. It then skips the screen's part, while the document, the analytics and the static
  // event are still served.
  engine::Ref<ChallengesUI> self(this);
  RootRequest(connection_)
      .Send<ActiveQuestDbEntry>(
          ServerProtocolCodes::ROOT_CLIENT_STARTS_QUEST, RootRequest::Packet(id),
          [self, challengeID](ActiveQuestDbEntry& quest) {
            Log::Error("<color=green>DB entry saved!</color>", LogCategory::NETWORK_DATA);
            if (const auto toast = TextManager::Instance())
              toast->Show("Challenge accepted!", 1, TEXT_COLOR::White);
            // The server's entry becomes the active quest. This has to happen before Updated,
            // which redraws from the document.
            if (PlayerDbEntry* p = Player()) p->ActiveQuest = quest;
            ChallengesUI* screen = self.Get();
            if (screen != nullptr) screen->Updated();
            if (const auto analytics = AnalyticsManager::Instance()) analytics->LogQuestStarted(challengeID);
            OnChallengesUpdated.Invoke();
            if (screen != nullptr && screen->scrollRect != nullptr)
              screen->scrollRect->SetVerticalNormalizedPosition(1);
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to start quest", text);
          });
}

// The request carries no packet, so the server is not told the ID; challengeID serves the
// analytics entry only.
void ChallengesUI::CancelChallenge(std::int32_t challengeID) {
  engine::Ref<ChallengesUI> self(this);
  RootRequest(connection_)
      .Send(
          ServerProtocolCodes::ROOT_CLIENT_CANCELS_QUEST, {},
          [self, challengeID] {
            if (const auto toast = TextManager::Instance())
              toast->Show("Challenge cancelled!", 1, TEXT_COLOR::White);
            // Leaves a default-constructed entry in place instead of an empty optional, which is
            // why readers test the QuestID as well as the entry's presence.
            if (PlayerDbEntry* p = Player()) p->ActiveQuest.emplace();
            ChallengesUI* screen = self.Get();
            if (screen != nullptr) screen->Updated();
            if (const auto analytics = AnalyticsManager::Instance())
              analytics->LogQuestCancelled(challengeID);
            OnChallengesUpdated.Invoke();
            if (screen != nullptr && screen->scrollRect != nullptr)
              screen->scrollRect->SetVerticalNormalizedPosition(1);
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to cancel quest", text);
          });
}

// As with cancelling, the ID is not sent. Here it is recorded in the player's completed list and
// in the analytics.
void ChallengesUI::CompleteChallenge(std::int32_t challengeID) {
  engine::Ref<ChallengesUI> self(this);
  RootRequest(connection_)
      .Send<TreasureLootResultPacket>(
          ServerProtocolCodes::ROOT_CLIENT_COMPLETES_QUEST, {},
          [self, challengeID](TreasureLootResultPacket& loot) {
            if (const auto toast = TextManager::Instance())
              toast->Show("Challenge completed!", 1, TEXT_COLOR::White);
            PlayerDbEntry* p = Player();
            // Added before Updated, so that the redraw already hands the cards a list containing
            // this challenge.
            if (p != nullptr) p->CompletedQuests.push_back(challengeID);
            ChallengesUI* screen = self.Get();
            // Runs before the active quest is cleared and the panel redrawn, since the coin
            // animation reads the position of the complete button on the active challenge's panel.
            if (screen != nullptr) screen->ProcessChallengeResult(loot);
            if (p != nullptr) p->ActiveQuest.emplace();
            if (screen != nullptr) screen->Updated();
            if (const auto analytics = AnalyticsManager::Instance())
              analytics->LogQuestCompleted(challengeID);
            OnChallengesUpdated.Invoke();
            if (screen != nullptr && screen->scrollRect != nullptr)
              screen->scrollRect->SetVerticalNormalizedPosition(1);
          },
          [](ResponseStatus, const std::string& text) {
            ScreenRequests::ShowFailure("Unable to complete challenge", text);
          });
}

void ChallengesUI::ProcessChallengeResult(const TreasureLootResultPacket& loot) {
  // The reveal, with or without the chest, then the loot into the document.
  auto reveal = [held = std::make_shared<const TreasureLootResultPacket>(loot)](
                    std::shared_ptr<const TreasureSettings> chest) {
    // Both captures are shared pointers, so the loot and the chest stay alive if this runs after
    // `loot` itself is gone.
    auto apply = [held, chest] {
      if (const auto account = PlayerAccount::Instance()) account->ProcessTreasureContent(*held, chest.get());
    };
    // The manager receives `apply` along with the loot; without a manager the loot is applied
    // directly, with no reveal.
    if (const auto manager = TreasureChestManager::Instance())
      return manager->OpenTreasureChest(chest, *held, apply);
    apply();
  };
  // The first matching case wins: a chest, then loose items, then coins alone. A result with
  // TreasureID 0, no items and 50 coins reaches the coin animation; one with nothing in it changes
  // nothing.
  if (loot.TreasureID > 0) {
    const auto registry = TreasureRegistry::Instance();
    // A chest the registry lacks still hands out its loot, without the chest.
    return reveal(registry != nullptr ? registry->GetTreasure(loot.TreasureID) : nullptr);
  }
  if (loot.Items && !loot.Items->Items.empty()) return reveal(nullptr);
  if (loot.Coins <= 0) return;
  // Adds to whatever balance the player has when it runs and looks the player up again then, so a
  // change made in the meantime is not overwritten.
  auto credit = [coins = loot.Coins] {
    if (PlayerDbEntry* p = Player(); p != nullptr && p->Funds) p->Funds->Coins += coins;
  };
  const auto funds = PlayerFundsUI::Instance();
  ui::Button* complete = activeChallengeUI != nullptr ? activeChallengeUI->completeButton.Get() : nullptr;
  const PlayerDbEntry* p = Player();
  // The animation needs the funds display and a known balance. With 200 coins and a reward of 50
  // it is given 200 and 250, and `credit` adds the 50; otherwise the coins are credited without
  // it.
  if (funds != nullptr && p != nullptr && p->Funds) {
    const engine::Vector2 from = complete != nullptr
                                     ? complete->GetComponent<ui::RectTransform>()->WorldRect().center()
                                     : engine::Vector2{};
    funds->AnimateCoinsUpdate(p->Funds->Coins, p->Funds->Coins + loot.Coins, from, credit);
  } else {
    credit();
  }
  if (complete != nullptr) {
    if (engine::Transform* parent = complete->transform().parent()) parent->gameObject().SetActive(false);
  }
}

}  // namespace Vellgard
