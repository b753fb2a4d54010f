#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/ui/panel_singleton.h"
#include "ui/label.h"

namespace Vellgard {

struct TreasureSettings;
class TreasureChestCards;

// The full-screen reveal of every loot a screen hands out: an optional chest that opens on
// a tap, then the loot's cards, then a summary. It changes nothing in the player document:
// the caller's finish action applies the loot. The back key finishes the reveal, so the
// loot is never lost; a loot without a card finishes at once.
class TreasureChestManager final : public PanelSingleton<TreasureChestManager> {
 public:
  // Builders of the objects the reveal places: a card table under the card area, and a
  // chest (by the chest's template name) or the no-chest picture under the chest area.
  using CardsBuilder = std::function<engine::Ref<TreasureChestCards>(engine::Transform& parent)>;
  using ChestBuilder =
      std::function<engine::GameObject&(const std::string& chestTemplate, engine::Transform& parent)>;
  using ObjectBuilder = std::function<engine::GameObject&(engine::Transform& parent)>;

  engine::Ref<engine::Transform> chestArea;
  engine::Ref<engine::Transform> cardArea;
  engine::Ref<engine::GameObject> tapToContinueGO;
  engine::Ref<ui::Label> tapText;
  CardsBuilder cardsTemplate;
  ChestBuilder chestTemplate;
  ObjectBuilder noChestTemplate;

  // chest may be null (no chest is shown and the cards are dealt at once).
  void OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest, const TreasureLootResultPacket& loot,
                         std::function<void()> onFinished);
  // The first call deals the cards; later calls pass the tap on to the card table.
  void OnClickCollect();
  void Finish();
  void ResetTreasure();
  void SetTapToOpen() { SetTapText("Tap to open"); }
  void SetTapToCollect() { SetTapText("Tap to collect"); }
  void SetTapText(const std::string& text);
  void ShowTapToContinue(bool show);
  void HideTapToContinue() { ShowTapToContinue(false); }
  // Hiding a running reveal (the back key) finishes it.
  void Show(bool b) override;

  bool IsRunning() const { return running_; }
  const engine::Ref<TreasureChestCards>& Cards() const { return cards_; }

 private:
  TreasureLootResultPacket currentLoot;
  bool cardsShown = false;
  std::function<void()> OnFinished;
  engine::Ref<engine::GameObject> currentTreasureChest;
  engine::Ref<engine::GameObject> currentCards;
  engine::Ref<TreasureChestCards> cards_;
  bool running_ = false;
};

}  // namespace Vellgard
