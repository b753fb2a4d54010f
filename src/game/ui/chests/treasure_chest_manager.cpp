/*
 * Runs one loot reveal at a time, from opening the panel to calling the caller's finish action.
 * OpenTreasureChest stores the loot and the action, then builds the card table and the chest or
 * no-chest picture through the builder fields. Taps reach OnClickCollect, which deals the cards
 * once and then forwards the tap position to the table. A reveal ends in Finish, which hides the
 * panel, destroys the placed objects and calls the action last.
 */
#include "game/ui/chests/treasure_chest_manager.h"

#include "engine/input.h"
#include "engine/objects.h"
#include "game/audio/audio_manager.h"
#include "game/game_settings/treasure_settings.h"
#include "game/ui/chests/treasure_chest_cards.h"

namespace Vellgard {

void TreasureChestManager::OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest,
                                             const TreasureLootResultPacket& loot,
                                             std::function<void()> onFinished) {
  if (running_) {
    // The previous reveal ends with its loot applied before this one starts.
    Finish();
  }
  if (const auto audio = AudioManager::Instance()) audio->PlayChillMusic();
  OnFinished = std::move(onFinished);
  currentLoot = loot;
  cardsShown = false;
  running_ = true;
  // Finish still calls the action here, so this check has to come after OnFinished and running_
  // are set.
  if (loot.GetFinalDrop().empty()) return Finish();
  PanelSingleton::Show(true);
  if (engine::Transform* area = cardArea.Get(); area != nullptr && cardsTemplate) {
    cards_ = cardsTemplate(*area);
    if (TreasureChestCards* cards = cards_.Get()) {
      currentCards = engine::Ref<engine::GameObject>(&cards->gameObject());
      cards->onSummaryShown = [self = engine::Ref<TreasureChestManager>(this)] {
        if (TreasureChestManager* manager = self.Get()) manager->HideTapToContinue();
      };
    }
  }
  if (engine::Transform* area = chestArea.Get()) {
    if (chest != nullptr && chestTemplate) {
      currentTreasureChest = engine::Ref<engine::GameObject>(&chestTemplate(chest->ChestTemplate(), *area));
      SetTapToOpen();
    } else if (noChestTemplate) {
      currentTreasureChest = engine::Ref<engine::GameObject>(&noChestTemplate(*area));
    }
  }
  if (chest == nullptr) OnClickCollect();
  ShowTapToContinue(true);
}

void TreasureChestManager::OnClickCollect() {
  TreasureChestCards* cards = cards_.Get();
  if (!cardsShown) {
    cardsShown = true;
    if (cards != nullptr) cards->ShowCards(currentLoot);
    SetTapToCollect();
    return;
  }
  if (cards != nullptr) cards->OnClick(engine::Input::mousePosition());
}

void TreasureChestManager::Show(bool b) {
  // Finish hides through PanelSingleton::Show, not through this override, so the redirect does not
  // loop.
  if (!b && running_) return Finish();
  PanelSingleton::Show(b);
}

void TreasureChestManager::Finish() {
  // Cleared first, so a hide or a new reveal started from the action finds no reveal running.
  running_ = false;
  PanelSingleton::Show(false);
  ResetTreasure();
  if (const auto audio = AudioManager::Instance()) audio->PlayMainMenuAudio();
  if (OnFinished) {
    // The action is moved out and the member cleared before the call, so an action that opens
    // another reveal can store its own without losing it.
    const auto action = std::move(OnFinished);
    OnFinished = nullptr;
    action();
  }
}

void TreasureChestManager::ResetTreasure() {
  if (currentTreasureChest != nullptr) engine::Destroy(currentTreasureChest);
  if (currentCards != nullptr) engine::Destroy(currentCards);
  currentTreasureChest = nullptr;
  currentCards = nullptr;
  cards_ = nullptr;
  cardsShown = false;
}

void TreasureChestManager::SetTapText(const std::string& text) {
  if (ui::Label* label = tapText.Get()) label->SetText(text);
}

void TreasureChestManager::ShowTapToContinue(bool show) {
  if (engine::GameObject* go = tapToContinueGO.Get()) go->SetActive(show);
}

}  // namespace Vellgard
