/*
 * Declares the panel's wiring, its requests and the state its refreshes share. The public
 * references and the card builder need to be set before the first opening, because that is when
 * the cards are built and stored in challengeEntries. After that, RefreshActiveQuest writes
 * activeChallengeID and RefreshEntries passes it to the stored cards.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/maps/scene_ids.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/ui/inventory/notify_icon.h"
#include "game/ui/panel_singleton.h"
#include "tessel/utils/ordered_map.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_rect.h"

namespace Vellgard {

class ActiveChallengeUI;
class ChallengeEntryUI;

// One entry of the map-to-sprite table; Init copies these into MapSprites, keyed by Map.
struct MapImage {
  SCENE_IDS Map = SCENE_IDS::Unset;
  std::string Sprite;
};

// The challenges screen: every challenge as a card, the player's active one, and the
// start, cancel and complete requests to the root server.
class ChallengesUI final : public PanelSingleton<ChallengesUI> {
 public:
  using CardBuilder = std::function<ChallengeEntryUI&(engine::Transform& parent)>;
  // The card grid of the list.
  static constexpr std::size_t kColumns = 3;
  // Multiplied by the number of started rows: 4 cards in 3 columns take 2 rows, so 660 before
  // Init's fixed addition.
  static constexpr float kRowHeight = 330;

  // Static, so listeners need no screen instance, and a reply arriving after the screen is gone
  // still raises it.
  static inline engine::Event<> OnChallengesUpdated;
  engine::Event<> OnChallengesShown;

  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Button> thirdCloseButton;
  // Makes a card under the given parent. The card must outlive the call, since a Ref to it is kept
  // for later refreshes.
  CardBuilder cardTemplate;
  engine::Ref<engine::Transform> parentT;
  engine::Ref<engine::GameObject> noChallengeActiveGO;
  engine::Ref<engine::GameObject> activeChallengeGO;
  engine::Ref<ActiveChallengeUI> activeChallengeUI;
  std::vector<MapImage> mapImages;
  // The badge: shown when the active challenge waits to be collected or has expired.
  engine::Ref<NotifyIcon> notifyIcon;
  engine::Ref<ui::ScrollRect> scrollRect;
  Tessel::Utils::OrderedMap<SCENE_IDS, std::string> MapSprites;

  void SetConnection(std::shared_ptr<IRootConnection> connection) { connection_ = std::move(connection); }

  void Show(bool b) override;
  // Meant to run once, which Show ensures through `initialized`; another call would append a
  // second set of cards.
  void Init();
  void Refresh() {
    RefreshActiveQuest();
    RefreshEntries();
  }
  void RefreshActiveQuest();
  void RefreshEntries();
  void RefreshNotifications();
  void StartChallenge(std::int32_t challengeID);
  void CancelChallenge(std::int32_t challengeID);
  void CompleteChallenge(std::int32_t challengeID);
  void ProcessChallengeResult(const TreasureLootResultPacket& loot);

  const std::vector<engine::Ref<ChallengeEntryUI>>& Entries() const { return challengeEntries; }

 protected:
  void Start() override;

 private:
  void Updated();

  // 0 when no challenge is active.
  std::int32_t activeChallengeID = 0;
  std::shared_ptr<IRootConnection> connection_;
  bool initialized = false;
  std::vector<engine::Ref<ChallengeEntryUI>> challengeEntries;
};

}  // namespace Vellgard
