/*
 * Switches one panel between a coin and a rune message and leads from it to the shop. SetNShow
 * clears both messages, turns on the matching picture and text, and only then shows the panel.
 */
#include "game/ads/insufficient_funds_manager.h"

#include "game/client/analytics_manager.h"
#include "game/services/i_shop_screen.h"
#include "base/slog/log.h"
#include "game/ui/on_click.h"

namespace Vellgard {
namespace {

// A reference that is not set or no longer resolves is skipped.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* object = go.Get()) object->SetActive(active);
}

}  // namespace

void InsufficientFundsManager::Start() {
  OnClick(storeButton, this, &InsufficientFundsManager::OnClickStore);
}

void InsufficientFundsManager::HideAllContent() {
  SetActive(coinImageGO, false);
  SetActive(runeImageGO, false);
  SetActive(coinTextGO, false);
  SetActive(runeTextGO, false);
}

void InsufficientFundsManager::SetNShow(REQUIREMENT req) {
  HideAllContent();
  switch (req) {
    case REQUIREMENT::Gems:
      SetActive(runeImageGO, true);
      SetActive(runeTextGO, true);
      break;
    case REQUIREMENT::Coins:
      SetActive(coinImageGO, true);
      SetActive(coinTextGO, true);
      break;
    // Kills, for example, ends here: it is not a currency, so the panel is not shown.
    default:
      Log::Error("Invalid requirement");
      return;
  }
  Show(true);
}

void InsufficientFundsManager::OnClickStore() {
  ShopScreen::Get().Show(true);
  Hide();
  if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
    analytics->LogInsufficientFundsClickedOnShop();
}

// A new reference field must be added here as well, or a copied panel would keep pointing at the
// original's object.
void InsufficientFundsManager::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton::RemapReferences(map);
  map.Remap(storeButton);
  map.Remap(coinImageGO);
  map.Remap(runeImageGO);
  map.Remap(coinTextGO);
  map.Remap(runeTextGO);
}

}  // namespace Vellgard
