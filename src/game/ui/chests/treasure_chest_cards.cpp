/*
 * Deals a loot onto random slots and steps through the cards one tap at a time. UnveilCard sets
 * unveilingCard and showingReward; the card's animation later calls ShowRewards, and the end of
 * the count clears showingReward. Until then a tap only speeds the count up, and after it a tap
 * discards the card and lowers remainingCards. At zero the summary, already filled by ShowCards,
 * becomes visible.
 */
#include "game/ui/chests/treasure_chest_cards.h"

#include "base/slog/log.h"
#include "game/audio/audio_manager.h"
#include "ui/canvas.h"
#include "ui/rect_transform.h"

namespace Vellgard {

namespace {

// An inactive object leaves out its whole subtree, even children that are active themselves; t is
// listed before its children.
void ActiveSubtree(engine::Transform& t, std::vector<engine::Transform*>& out) {
  if (!t.gameObject().activeSelf()) return;
  out.push_back(&t);
  for (std::size_t i = 0; i < t.childCount(); ++i) ActiveSubtree(t.GetChild(i), out);
}

// Canvas units, origin at the bottom left.
engine::Vector2 WorldCentre(const engine::Component& c) {
  const auto* rect = c.GetComponent<ui::RectTransform>();
  return rect != nullptr ? rect->WorldRect().center() : engine::Vector2{};
}

}  // namespace

void TreasureChestCards::Awake() {
  if (engine::GameObject* go = cardContent.Get()) go->SetActive(false);
}

void TreasureChestCards::ResetAll() {
  summaryShown = false;
  speededUp = false;
  if (engine::GameObject* go = cardContent.Get()) go->SetActive(false);
}

void TreasureChestCards::ShowCards(const TreasureLootResultPacket& loot) {
  if (const auto audio = AudioManager::Instance()) audio->PlayFireExplosion();
  const auto drops = loot.GetFinalDrop();
  if (TreasureChestCardRewards* r = rewards.Get()) r->SetAllRewards(drops);
  if (engine::GameObject* go = cardContent.Get()) go->SetActive(true);
  cardEntries.clear();
  std::vector<engine::Transform*> free;
  if (engine::Transform* slots = slotTransform.Get()) ActiveSubtree(*slots, free);
  for (const auto& drop : drops) {
    if (free.empty() || !cardTemplate) {
      // The summary still lists every drop, and the caller applies the whole loot.
      Log::Error("Not enough card slots for " + std::to_string(drops.size()) + " drops");
      break;
    }
    // The list is not empty here, so size minus one cannot wrap around.
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    const std::size_t index = pick(random_);
    TreasureChestCard& card = cardTemplate(*free[index]);
    card.Set(drop);
    cardEntries.emplace_back(&card);
    // A used slot leaves the list, so no slot is drawn twice.
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // Counts the cards dealt rather than the drops: six drops on four slots give 4, and the summary
  // comes after the fourth card.
  remainingCards = static_cast<int>(cardEntries.size());
  if (engine::Animator* a = cardAnimator.Get()) a->SetEnabled(true);
  if (SummaryCards* s = summary.Get()) s->Set(drops);
}

void TreasureChestCards::OnClick(engine::Vector2 screenPosition) {
  // While a card is up, a tap anywhere on the table applies to that card, not to the nearest one.
  if (unveilingCard) return TryDiscardCard();
  if (TreasureChestCard* card = FindClosestCardToClick(screenPosition)) UnveilCard(*card);
}

TreasureChestCard* TreasureChestCards::FindClosestCardToClick(engine::Vector2 screenPosition) const {
  TreasureChestCard* closest = nullptr;
  // A tap 1000 units or more from every card picks none; at equal distances the earlier entry
  // wins.
  float best = 1000;
  for (const auto& ref : cardEntries) {
    TreasureChestCard* card = ref.Get();
    if (card == nullptr) continue;
    const auto* rect = card->GetComponent<ui::RectTransform>();
    const ui::Canvas* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    const engine::Vector2 pointer =
        canvas != nullptr ? canvas->ScreenToCanvas(screenPosition) : screenPosition;
    const float distance = (WorldCentre(*card) - pointer).magnitude();
    if (distance < best) {
      best = distance;
      closest = card;
    }
  }
  return closest;
}

void TreasureChestCards::UnveilCard(TreasureChestCard& card) {
  if (const auto audio = AudioManager::Instance()) audio->PlayCardFlip();
  // Only one card may be up at a time, so tapping a second one counts as a tap to speed up or
  // discard the first.
  if (showingReward || unveilingCard) return TryDiscardCard();
  card.MakeClickable(false);
  currentCard = engine::Ref<TreasureChestCard>(&card);
  unveilingCard = showingReward = true;
  if (engine::GameObject* table = cardContent.Get()) {
    // Under the table's content, where it was on screen.
    auto* rect = card.GetComponent<ui::RectTransform>();
    // Measured before the parent changes, since the same anchored position lies elsewhere under a
    // new one. A centre that goes from (300, 200) to (100, 50) is corrected by (200, 150).
    const engine::Vector2 before = WorldCentre(card);
    card.transform().SetParent(&table->transform(), false);
    if (rect != nullptr) rect->anchoredPosition += before - WorldCentre(card);
  }
  card.Unveil();
}

void TreasureChestCards::ShowRewards(TreasureChestCard& card) {
  if (TreasureChestCardRewards* r = rewards.Get()) {
    // The count ends frames later, when this table may be gone, so the callback holds a reference
    // and checks it instead of using a bare pointer.
    r->ShowReward(card, [self = engine::Ref<TreasureChestCards>(this)] {
      if (TreasureChestCards* cards = self.Get()) cards->OnRewardsShown();
    });
  } else {
    // With nothing to count, the card becomes ready to discard at once.
    OnRewardsShown();
  }
}

void TreasureChestCards::TryDiscardCard() {
  if (summaryShown) return;
  if (showingReward) {
    speededUp = true;
    if (TreasureChestCardRewards* r = rewards.Get()) r->SpeedUp();
    return;
  }
  speededUp = unveilingCard = false;
  if (TreasureChestCard* card = currentCard.Get()) {
    card->Discard();
    // A discarded card must leave the list, or FindClosestCardToClick could pick it again.
    std::erase_if(cardEntries, [card](const engine::Ref<TreasureChestCard>& e) { return e.Get() == card; });
  }
  if (engine::GameObject* panel = blackPanel.Get()) panel->SetActive(false);
  if (TreasureChestCardRewards* r = rewards.Get()) r->HideRewards();
  remainingCards -= 1;
  if (remainingCards <= 0) {
    if (SummaryCards* s = summary.Get()) s->Show(true);
    if (onSummaryShown) onSummaryShown();
    // From here on further taps return at the top, so the summary callback runs once until
    // ResetAll clears the flag.
    summaryShown = true;
  }
}

}  // namespace Vellgard
