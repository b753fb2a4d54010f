/*
 * Moves one card through its reveal, with the animator setting the pace. A tap goes to the card
 * table, which calls Unveil back; this starts the flip and, in parallel, the slide and growth in
 * UnveilTask. Events from the animation then call UnveilContent, ShowRewards and Hide by name.
 * Both OnClick and ShowRewards prefer the manager's table and turn to the solo one only when there
 * is none.
 */
#include "game/ui/chests/treasure_chest_card.h"

#include <algorithm>
#include <random>

#include "engine/time.h"
#include "game/ui/chests/solo_card_manager.h"
#include "game/ui/chests/treasure_chest_cards.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "ui/rect_transform.h"

namespace Vellgard {

void TreasureChestCard::Start() {
  SummaryCard::Start();
  if (engine::Animator* a = animator.Get()) {
    // One generator serves all cards and is seeded once; each card gets a speed from 1 up to 3, so
    // they do not move in step.
    static std::mt19937 random{std::random_device{}()};
    a->SetSpeed(1 + std::uniform_real_distribution<float>(0, 2)(random));
  }
}

void TreasureChestCard::OnClick() {
  const auto manager = TreasureChestManager::Instance();
  if (manager != nullptr && manager->Cards() != nullptr) return manager->Cards()->UnveilCard(*this);
  const auto solo = SoloCardManager::Instance();
  if (solo != nullptr && solo->treasureChestCards != nullptr) solo->treasureChestCards->UnveilCard(*this);
}

void TreasureChestCard::Unveil() {
  targetPos = {-200, 0, 0};
  if (engine::Animator* a = animator.Get()) {
    // Drops the random speed from Start, so every flip plays at the same pace.
    a->SetSpeed(1);
    a->SetBool("Flip", true);
  }
  StartTask(UnveilTask());
}

engine::Task TreasureChestCard::UnveilTask() {
  auto* rect = GetComponent<ui::RectTransform>();
  if (rect == nullptr) co_return;
  while (true) {
    const engine::Vector3 at{rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    const float distance = (at - targetPos).magnitude();
    // Position and scale finish at different times, so the task ends only when both have arrived.
    if (distance <= 0.05f && transform().localScale().x >= targetScale) co_return;
    // Each step covers a fraction of what is left, so the approach would keep slowing down;
    // raising the speed by a tenth per frame near the target brings it to an end.
    if (distance < 20) initialOffsetSpeed *= 1.1f;
    const float dt = engine::Time::unscaledDeltaTime();
    // At speed 2 and a frame of 0.02 seconds the fraction is 0.04, so a card 200 units away moves
    // 8. The limit of 1 stops a long frame from overshooting.
    const float f = std::clamp(dt * initialOffsetSpeed, 0.0f, 1.0f);
    rect->anchoredPosition = {at.x + (targetPos.x - at.x) * f, at.y + (targetPos.y - at.y) * f};
    if (transform().localScale().x < targetScale)
      transform().SetLocalScale(transform().localScale() * (1 + dt * initialOffsetSpeed));
    co_await engine::NextFrame{};
  }
}

void TreasureChestCard::Discard() {
  if (engine::Animator* a = animator.Get()) a->SetBool("Discard", true);
}

void TreasureChestCard::UnveilContent() {
  if (engine::GameObject* front = content.Get()) front->SetActive(true);
  if (ui::Image* back = backImage.Get()) back->gameObject().SetActive(false);
}

void TreasureChestCard::ShowRewards() {
  const auto manager = TreasureChestManager::Instance();
  if (manager != nullptr && manager->Cards() != nullptr) return manager->Cards()->ShowRewards(*this);
  const auto solo = SoloCardManager::Instance();
  if (solo != nullptr && solo->treasureChestCards != nullptr) solo->treasureChestCards->ShowRewards(*this);
}

void TreasureChestCard::Hide() { gameObject().SetActive(false); }

// The names must match those in the animation's events exactly; for an unknown one, false reports
// it as not handled.
bool TreasureChestCard::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "UnveilContent") {
    UnveilContent();
    return true;
  }
  if (event.functionName == "ShowRewards") {
    ShowRewards();
    return true;
  }
  if (event.functionName == "Hide") {
    Hide();
    return true;
  }
  return false;
}

}  // namespace Vellgard
