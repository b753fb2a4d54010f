/*
 * Connects the hub's screens to the services that other code calls. Install builds the reward
 * screens on the menu's canvas, orders them and registers one service object, while BuildReveal
 * creates the loot reveal on a canvas of its own. The remaining methods forward to whichever
 * screen currently exists; most do nothing when it is absent, and OpenTreasureChest calls the
 * finish action instead. Requests from the screens go through RootTierConnection, which follows
 * the root socket as it changes.
 */
#include "game/ui/hub_screens_service.h"

#include <memory>
#include <utility>

#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/root_master_server/zull_root_connection.h"
#include "game/ui/challenges/challenges_ui.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/chests/treasure_reveal_templates.h"
#include "game/ui/match/phone_input.h"
#include "game/ui/menu_reward_screens.h"
#include "game/ui/menu_templates.h"
#include "game/ui/portrait_fit.h"
#include "game/ui/ranking/ranking.h"
#include "game/ui/shop/player_funds_ui.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/wheel/daily_reward_button.h"
#include "game/ui/wheel/daily_rewards.h"
#include "ui/canvas.h"

namespace Vellgard {

namespace {

// The root tier's connection as it is when a request goes out: the screens are built
// before the login connects, and a reconnect replaces the socket.
class RootTierConnection final : public IRootConnection {
 public:
  void GetAesKey(KeyCallback callback) override { Current().GetAesKey(std::move(callback)); }
  std::vector<std::uint8_t> EncryptAES(std::span<const std::uint8_t> data, const std::string& key) override {
    return Current().EncryptAES(data, key);
  }
  std::vector<std::uint8_t> DecryptAES(std::span<const std::uint8_t> data, const std::string& key) override {
    return Current().DecryptAES(data, key);
  }
  void SendMessage(std::int16_t opCode, std::optional<std::vector<std::uint8_t>> data,
                   Tessel::Networking::ResponseCallback callback) override {
    Current().SendMessage(opCode, std::move(data), std::move(callback));
  }

 private:
  // Returns the wrapper for the present socket and builds a new one when the socket differs from
  // the remembered one. The test of current_ covers the first call, where both sockets may still
  // be null and compare equal. A rebuild destroys the old wrapper, so callers use the reference at
  // once and do not keep it.
  ZullRootConnection& Current() {
    const auto& socket = DynamicZull::Root().Connection;
    if (!current_ || socket_ != socket) {
      socket_ = socket;
      current_ = std::make_unique<ZullRootConnection>(socket);
    }
    return *current_;
  }

  std::shared_ptr<Tessel::Networking::IClientSocket> socket_;
  std::unique_ptr<ZullRootConnection> current_;
};

}  // namespace

void HubScreensService::Install(const MenuTemplates& menu) {
  const auto connection = std::make_shared<RootTierConnection>();
  engine::GameObject* hub = menu.character ? &menu.character->gameObject() : nullptr;
  // The screens canvas must be set, as it is dereferenced unchecked, while the hub may be null.
  // The lambda shares ownership of the connection and hands out the same object at each call.
  const MenuRewardScreens screens = MenuRewardScreens::Build(
      *menu.screensCanvas, [connection] { return connection; }, hub);
  if (menu.tutorial && screens.dailyRewardButton && screens.dailyRewardButton->button)
    menu.tutorial->dailyButton = MenuTemplates::Pointable(*screens.dailyRewardButton->button);
  // The funds bar belongs to the hub and the shop: both go under the menu's own screens
  // (equipment, name, settings, controls help), which would otherwise lie beneath the bar.
  // The equipment screen and the shop never show together.
  if (screens.shop && screens.funds) {
    // The order matters: the shop goes to index 0 first and the funds bar then to index 1,
    // directly above it. Moving the bar first would let the shop's move push it out of place.
    screens.shop->gameObject().transform().SetAsFirstSibling();
    screens.funds->gameObject().transform().SetSiblingIndex(1);
  }
  // One object answers for the hub screens, the tutorial progress and the treasure reveal, and the
  // three registrations share its ownership.
  const auto service = std::make_shared<HubScreensService>();
  HubScreens::Set(service);
  TutorialProgress::Set(service);
  TreasureReveal::Set(service);
}

// Gives the reveal a separate canvas, so sortingOrder alone places it over or under other
// canvases. The returned manager is not kept, because OpenTreasureChest finds it through
// Instance().
void HubScreensService::BuildReveal(engine::GameObject* parent, int sortingOrder) {
  auto& canvas = ui::CreateUiObject("Reveal Canvas", parent);
  canvas.AddComponent<ui::Canvas>().sortingOrder = sortingOrder;
  canvas.AddComponent<PortraitFit>();
  TreasureRevealTemplates::Build(canvas);
}

void HubScreensService::RefreshFunds() {
  if (const auto funds = PlayerFundsUI::Instance()) funds->RefreshFunds();
}

void HubScreensService::RefreshDailyRewardButton() {
  if (const auto wheel = DailyRewards::Instance()) wheel->Refresh();
}

void HubScreensService::RefreshChallengesNotifications() {
  if (const auto challenges = ChallengesUI::Instance()) challenges->RefreshNotifications();
}

void HubScreensService::ShowChallenges() {
  if (const auto challenges = ChallengesUI::Instance()) challenges->Show(true);
}

void HubScreensService::LoadNShowRanking() {
  if (const auto ranking = Ranking::Instance()) ranking->LoadNShowRanking();
}

void HubScreensService::ShowTouchControls(bool show) {
  if (const auto input = PhoneInput::Instance()) input->Show(show);
}

// Stage and Ended read static state, so they need no tutorial manager in the scene, unlike
// FinishCurrentStage.
int HubScreensService::Stage() const { return static_cast<int>(TutorialManager::Stage()); }

bool HubScreensService::Ended() const { return TutorialManager::Ended(); }

void HubScreensService::FinishCurrentStage(bool refresh) {
  if (const auto tutorial = TutorialManager::Instance()) tutorial->FinishCurrentStage(refresh);
}

void HubScreensService::OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest,
                                          const TreasureLootResultPacket& loot,
                                          std::function<void()> onFinished) {
  if (const auto reveal = TreasureChestManager::Instance()) {
    reveal->OpenTreasureChest(std::move(chest), loot, std::move(onFinished));
  } else if (onFinished) {
    // With no reveal panel the action still runs, at once, so a caller that applies its loot there
    // does not lose it.
    onFinished();
  }
}

}  // namespace Vellgard
