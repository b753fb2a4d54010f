/*
 * Runs a chest from closed to open and passes control to the reveal's manager. The first tap
 * starts Open, which swaps the objects, waits and then collects; taps during the wait do nothing,
 * and later ones collect again.
 */
#include "game/ui/chests/treasure_chest.h"

#include "game/audio/audio_manager.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/on_click.h"

namespace Vellgard {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* object = go.Get()) object->SetActive(active);
}

void Collect() {
  if (const auto manager = TreasureChestManager::Instance()) manager->OnClickCollect();
}

}  // namespace

void TreasureChest::Start() {
  isOpened = false;
  SetActive(explosionGO, false);
  SetActive(openChestGO, false);
  SetActive(closedChestGO, true);
  Vellgard::OnClick(continueButton, this, &TreasureChest::OnClickContinue);
}

void TreasureChest::OnClickContinue() {
  if (!isOpened) {
    StartTask(Open());
  } else if (!isOpening) {
    Collect();
  }
}

engine::Task TreasureChest::Open() {
  if (const auto audio = AudioManager::Instance()) audio->PlayFireExplosion();
  // Both flags are set before the wait, so a tap during that second neither starts another opening
  // nor collects early.
  isOpened = isOpening = true;
  SetActive(explosionGO, true);
  SetActive(openChestGO, true);
  SetActive(closedChestGO, false);
  co_await engine::WaitSecondsRealtime{OPENING_TIME};
  Collect();
  isOpening = false;
}

}  // namespace Vellgard
