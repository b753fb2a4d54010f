#pragma once

#include <memory>
#include <string>

#include "../menu_world.h"
#include "game/ads/ads_manager.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/services/i_interstitial_ads.h"
#include "game/services/i_tutorial_progress.h"
#include "game/system/utc_clock.h"
#include "game/ui/chests/treasure_reveal_templates.h"
#include "game/ui/shop/shop_templates.h"
#include "support/fake_root_connection.h"

namespace Vellgard::test {

// A tutorial stage the test sets.
struct FixedTutorial final : ITutorialProgress {
  int stage = DoneStage;
  int finished = 0;
  int Stage() const override { return stage; }
  bool Ended() const override { return stage == DoneStage; }
  void FinishCurrentStage(bool) override { ++finished; }
};

// The menu world with the shop, its chest detail, the funds bar and the reveal, answering
// through a fake root connection, on a fixed UTC clock.
class ShopWorld : public MenuWorld {
 public:
  ShopWorld() {
    UtcClock::Set([this] { return now; });
    TutorialProgress::Set(tutorial);
    ads = &engine::GameObject::Create("Ads").AddComponent<AdsManager>();
    reveal = TreasureRevealTemplates::Build(*canvas);
    shop = ShopTemplates::BuildShop(*canvas, root);
    detail = ShopTemplates::BuildChestDetail(*canvas);
    Step();
  }
  ~ShopWorld() {
    UtcClock::Reset();
    TutorialProgress::Reset();
    InterstitialAds::Reset();
  }
  // Adds the funds bar, with a linear curve for both of its animations.
  PlayerFundsUI& AddFunds() {
    funds = ShopTemplates::BuildFunds(*canvas);
    funds->easingCurve = ui::AnimationCurve::Linear(0, 0, 1, 1);
    funds->countUpCurve = ui::AnimationCurve::Linear(0, 0, 1, 1);
    Step();
    return *funds;
  }
  // The op code of send i.
  ServerProtocolCodes Op(std::size_t i) const {
    return static_cast<ServerProtocolCodes>(root->sent.at(i).opCode);
  }
  void AnswerEncrypted(std::size_t i, const Tessel::Networking::SerializablePacket& packet) {
    root->Answer(i, Tessel::Networking::ResponseStatus::Success,
                 root->Cipher().Encrypt(packet.ToBytes(), *root->key));
  }
  void AnswerSuccess(std::size_t i) {
    root->Answer(i, Tessel::Networking::ResponseStatus::Success, std::vector<std::uint8_t>{});
  }

  Tessel::Utils::DateTime now{2026, 12, 28, 12, 0, 0, Tessel::Utils::DateTimeKind::Utc};
  std::shared_ptr<FixedTutorial> tutorial = std::make_shared<FixedTutorial>();
  std::shared_ptr<vellgard_test::FakeRootConnection> root =
      std::make_shared<vellgard_test::FakeRootConnection>();
  AdsManager* ads = nullptr;
  engine::Ref<TreasureChestManager> reveal;
  engine::Ref<ShopUI> shop;
  engine::Ref<TreasureChestDetail> detail;
  engine::Ref<PlayerFundsUI> funds;
};

}  // namespace Vellgard::test
