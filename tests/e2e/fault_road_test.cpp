#include <memory>
#include <random>

#include "game/client/privacy_policy.h"
#include "game/ui/cheat_sheet.h"
#include "game/ui/loading_manager.h"
#include "game/ui/loading_overlay_service.h"
#include "game/ui/tutorial_manager.h"
#include "match_road_fixture.h"
#include "support/loopback_http_server.h"

namespace Vellgard::e2e {
namespace {

// What the player keeps on the device between runs: the login key, how far the tutorial
// got and the accepted privacy terms, as a restarted client reads them from the file.
struct Kept {
  std::string PlayerId;
  int TutorialStage = 0;
  int PrivacyAccepted = 0;
  bool operator==(const Kept&) const = default;

  static Kept Now() {
    const platform::StoredSettings settings(platform::StoredSettings::Default().File());
    return {settings.GetString(PlayerAccount::PLAYER_ID_PREF_KEY),
            settings.GetInt(TutorialManager::STAGE_KEY, 0),
            settings.GetInt(PrivacyPolicy::PRIVACY_POLICY_KEY, 0)};
  }
};

void PrintTo(const Kept& kept, std::ostream* out) {
  *out << "{" << kept.PlayerId << ", tutorial " << kept.TutorialStage << ", privacy " << kept.PrivacyAccepted
       << "}";
}

// Every text the overlay was given, in order, passed on to the real overlay: a text that
// the next call replaces at once never stays up for a frame.
class OverlayRecorder final : public ILoadingOverlay {
 public:
  std::vector<std::string> Shown;

  void Show(const std::string& text, const std::string& retryLabel,
            std::function<void()> retryAction) override {
    Shown.push_back(text);
    real_.Show(text, retryLabel, std::move(retryAction));
  }
  void Hide() override { real_.Hide(); }

 private:
  LoadingOverlayService real_;
};

// The match road with servers that go away and come back on their ports, as a restarted
// process does. The root keeps its players, as a root with its database does.
class FaultRoad : public MatchRoad {
 protected:
  void KillGameServer() {
    gamePort_ = game->Port();
    game.reset();
  }
  void RestartGameServer() {
    testsupport::StandInGameServer::Options options;
    options.Port = gamePort_;
    options.Tickets.emplace(kRoomKey);
    options.Seed = 12;
    game = std::make_unique<testsupport::StandInGameServer>(std::move(options));
  }
  void KillRoot() {
    rootPort_ = root->Port();
    rootPlayers_ = root->Players();
    root.reset();
  }
  void RestartRoot() {
    root = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt(), rootPort_);
    root->Players() = rootPlayers_;
    root->ServeGameServer(game->Port(), support::RoomTicket(kRoomKey));
  }

  // The overlay's button while the player can see it.
  static ui::Button* OverlayButton() {
    auto* overlay = LoadingManager::Instance().Get();
    if (overlay == nullptr || !overlay->IsShown() || !overlay->retryGO || !overlay->retryButton)
      return nullptr;
    return overlay->retryGO->activeInHierarchy() ? overlay->retryButton.Get() : nullptr;
  }
  static bool SpinnerTurning() {
    auto* overlay = LoadingManager::Instance().Get();
    return overlay != nullptr && overlay->jormunLoading &&
           overlay->jormunLoading->gameObject().activeInHierarchy();
  }
  // The menu, ready for the player: the own scene, no overlay, no match session.
  static bool InWorkingMenu() {
    auto* menu = MainMenu::Instance().Get();
    return engine::SceneManager::ActiveSceneName() == ClientScene::kName && OverlayMessage().empty() &&
           ConnectionToGameServer::Runtime() == nullptr && menu != nullptr && menu->fightButton &&
           menu->fightButton->gameObject().activeInHierarchy();
  }

  // The menu's how-to-play sheet, read and closed: the tutorial moves on a stage, which the
  // faults must not take back.
  void ReadHowToPlay() {
    auto got = [] {
      auto* sheet = CheatSheet::Instance().Get();
      return sheet != nullptr && sheet->IsVisible() ? sheet->okButton.Get() : nullptr;
    };
    ASSERT_TRUE(WaitUntilTappable(got)) << "no how-to-play sheet" << OverlayText();
    ASSERT_NO_FATAL_FAILURE(Tap(got()->gameObject()));
    ASSERT_TRUE(Pump([] { return TutorialManager::Stage() == TUTORIAL_STAGE::Fight; }));
  }

  std::shared_ptr<OverlayRecorder> RecordOverlay() {
    auto recorder = std::make_shared<OverlayRecorder>();
    LoadingOverlay::Set(recorder);
    return recorder;
  }

  std::uint16_t gamePort_ = 0;
  int32_t rootPort_ = 0;
  Tessel::Utils::OrderedMap<std::string, PlayerDbEntry> rootPlayers_;
};

// A closing game server says goodbye; a crashed one goes silent and the client finds out by
// its time-out. Either way the player gets the lost-connection overlay and its way out.
struct GameServerLoss {
  const char* Name;
  bool Silent;
};

class GameServerKilled : public FaultRoad, public testing::WithParamInterface<GameServerLoss> {};

TEST_P(GameServerKilled, MidMatchShowsTheLossAndTheMenuFightsAgainOnceItIsBack) {
  ASSERT_NO_FATAL_FAILURE(PassGateAndLogIn());
  ASSERT_NO_FATAL_FAILURE(ReadHowToPlay());
  ASSERT_NO_FATAL_FAILURE(Fight());
  // Under way: the first correction has taken the spawning overlay away.
  ASSERT_TRUE(Pump([] { return OverlayMessage().empty(); })) << OverlayText();
  const Kept kept = Kept::Now();
  EXPECT_FALSE(kept.PlayerId.empty());
  EXPECT_EQ(kept.PrivacyAccepted, 1);

  if (GetParam().Silent)
    ConnectionToGameServer::Runtime()->GetTransport().SetReceiveLoss([] { return true; });
  KillGameServer();
  ASSERT_TRUE(
      Pump([] { return OverlayMessage() == "Disconnected from GS" && OverlayButton() != nullptr; }, 30))
      << "overlay: '" << OverlayMessage() << "'";
  EXPECT_EQ(LoadingManager::Instance()->retryText->text(), "Retry");
  EXPECT_FALSE(SpinnerTurning());
  // The overlay stays until the player taps it.
  Frames(15);
  EXPECT_EQ(OverlayMessage(), "Disconnected from GS");
  Screenshot(std::string("fault_gs_lost_") + GetParam().Name + ".png");

  ASSERT_NO_FATAL_FAILURE(Tap(OverlayButton()->gameObject()));
  ASSERT_TRUE(Pump(InWorkingMenu, 30))
      << "overlay: '" << OverlayMessage() << "', scene " << engine::SceneManager::ActiveSceneName();
  EXPECT_TRUE(DynamicZull::Root().Connection->IsConnected()) << "the root stays connected";
  EXPECT_EQ(Kept::Now(), kept);
  Screenshot(std::string("fault_gs_back_in_menu_") + GetParam().Name + ".png");

  RestartGameServer();
  ASSERT_NO_FATAL_FAILURE(Fight());
  EXPECT_EQ(root->GameServerRequests().size(), 2u);
  ASSERT_NO_FATAL_FAILURE(DieToABot());
  ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
  EXPECT_EQ(Kept::Now().PlayerId, kept.PlayerId);
  EXPECT_EQ(Kept::Now().PrivacyAccepted, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, GameServerKilled,
                         testing::Values(GameServerLoss{"closed", false}, GameServerLoss{"silent", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FaultRoad, RootKilledInTheMenuReconnectsAndLogsTheSamePlayerInOnceItIsBack) {
  ASSERT_NO_FATAL_FAILURE(PassGateAndLogIn());
  ASSERT_NO_FATAL_FAILURE(ReadHowToPlay());
  ASSERT_TRUE(Pump(InWorkingMenu, 30));
  const Kept kept = Kept::Now();
  EXPECT_FALSE(kept.PlayerId.empty());
  const auto overlay = RecordOverlay();

  KillRoot();
  ASSERT_TRUE(Pump([] { return OverlayMessage() == "Connecting with the gods"; }, 30))
      << "overlay: '" << OverlayMessage() << "'";
  ASSERT_GE(overlay->Shown.size(), 2u);
  EXPECT_EQ(overlay->Shown[0], "Disconnected.\nReconnecting");
  EXPECT_EQ(overlay->Shown[1], "Connecting with the gods");
  // No button: the client keeps trying by itself, with the spinner turning.
  EXPECT_EQ(OverlayButton(), nullptr);
  EXPECT_TRUE(SpinnerTurning());
  Frames(60);
  EXPECT_EQ(OverlayMessage(), "Connecting with the gods") << "the overlay stays while the root is away";
  Screenshot("fault_root_lost.png");

  RestartRoot();
  ASSERT_TRUE(Pump([&] { return root->Logins().size() == 1 && InWorkingMenu(); }, 60))
      << "overlay: '" << OverlayMessage() << "', logins " << root->Logins().size();
  const std::string* userid = root->Logins()[0].Find("userid");
  ASSERT_NE(userid, nullptr);
  EXPECT_EQ(*userid, kept.PlayerId) << "the stored login key logs the same player in";
  EXPECT_EQ(PlayerAccount::Instance()->PlayerID(), kept.PlayerId);
  EXPECT_EQ(Kept::Now(), kept);

  ASSERT_NO_FATAL_FAILURE(Fight());
  ASSERT_NO_FATAL_FAILURE(DieToABot());
  ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
  EXPECT_EQ(Kept::Now().PlayerId, kept.PlayerId);
}

// The root's address page does not answer while the root is down at start: the player gets
// the failure with its button, and the button connects once the page answers again.
TEST_F(FaultRoad, RootDownAtStartOffersARetryThatLogsInOnceItIsBack) {
  support::LoopbackHttpServer page;
  support::LoopbackHttpServer::Reply down;
  down.status = 503;
  page.Route(support::StandInRootServer::kLookupPath, down);
  ClientSceneOptions scene;
  scene.rootAddressLookupUrl = page.Url(support::StandInRootServer::kLookupPath);
  scene.rootPort = root->Port();
  scene.publicAddressUrl = root->EchoUrl();
  ClientScene::Register(scene);
  engine::SceneManager::LoadScene(ClientScene::kName);

  ASSERT_TRUE(
      Pump([] { return PrivacyPolicy::Instance() != nullptr && PrivacyPolicy::Instance()->IsVisible(); }));
  PrivacyPolicy::Instance()->acceptButton->Press();
  ASSERT_TRUE(Pump(
      [] { return OverlayMessage() == "Unable to connect to the Internet" && OverlayButton() != nullptr; },
      30))
      << "overlay: '" << OverlayMessage() << "'";
  EXPECT_EQ(LoadingManager::Instance()->retryText->text(), "Retry");
  Frames(15);
  EXPECT_EQ(OverlayMessage(), "Unable to connect to the Internet") << "the overlay waits for the player";
  EXPECT_EQ(root->KeyExchanges(), 0);
  Screenshot("fault_root_down_at_start.png");

  // A tap while the page is still down fails the same way.
  ASSERT_NO_FATAL_FAILURE(Tap(OverlayButton()->gameObject()));
  ASSERT_TRUE(Pump([&] { return page.Requests().size() == 2 && OverlayButton() != nullptr; }, 30));
  EXPECT_EQ(OverlayMessage(), "Unable to connect to the Internet");

  support::LoopbackHttpServer::Reply up;
  up.body = "127.0.0.1";
  page.Route(support::StandInRootServer::kLookupPath, up);
  ASSERT_NO_FATAL_FAILURE(Tap(OverlayButton()->gameObject()));
  ASSERT_TRUE(Pump([&] { return root->Logins().size() == 1 && InWorkingMenu(); }, 60))
      << "overlay: '" << OverlayMessage() << "', logins " << root->Logins().size();
  EXPECT_EQ(Kept::Now().PrivacyAccepted, 1);
  EXPECT_EQ(Kept::Now().PlayerId, PlayerAccount::Instance()->PlayerData()->_id.ToString());

  ASSERT_NO_FATAL_FAILURE(Fight());
  ASSERT_NO_FATAL_FAILURE(DieToABot());
  ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
}

// One datagram in ten lost each way on the game connection: the match stays playable from
// the first move to the death screen and back, twice in a row.
TEST_F(FaultRoad, TenPercentLossOnTheGameConnectionStaysPlayable) {
  ASSERT_NO_FATAL_FAILURE(PassGateAndLogIn());
  // The hook outlives a failed assertion, so it owns its generator and counts.
  struct Loss {
    std::mt19937 Random{29};
    int Seen = 0;
    int Dropped = 0;
  };
  const auto loss = std::make_shared<Loss>();
  const auto drop = [loss] {
    ++loss->Seen;
    const bool dropped = std::uniform_real_distribution<double>(0.0, 1.0)(loss->Random) < 0.10;
    loss->Dropped += dropped ? 1 : 0;
    return dropped;
  };
  game->Runtime().GetTransport().SetReceiveLoss(drop);

  for (int match = 1; match <= 2; ++match) {
    SCOPED_TRACE("match " + std::to_string(match));
    ASSERT_NO_FATAL_FAILURE(Fight());
    ConnectionToGameServer::Runtime()->GetTransport().SetReceiveLoss(drop);

    // Right arrow held: the server walks the player along +x.
    const int id = OwnFighter()->Id;
    auto fighter = [&] { return game->Rules().Find(id); };
    const engine::Vector2 start = fighter()->Position;
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    ASSERT_TRUE(Pump([&] { return fighter()->Position.x - start.x > 4.0F; })) << "the player does not move";
    engine::Input::QueueKey(engine::KeyCode::RightArrow, false);
    Frames(5);
    EXPECT_NEAR(fighter()->Position.y, start.y, 0.1F);
    EXPECT_NEAR(fighter()->Heading, 0.0F, 0.01F);
    // The client's body settles where the server has it.
    ASSERT_TRUE(Pump([&] { return OwnBodyNearX(fighter()->Position.x, 0.05F); }))
        << "the client's body does not settle";

    fighter()->Stamina = 100;
    engine::Input::QueueKey(engine::KeyCode::J, true);
    ASSERT_TRUE(Pump([&] { return fighter()->Running.has_value(); })) << "no swing";
    engine::Input::QueueKey(engine::KeyCode::J, false);
    EXPECT_NE(OverlayMessage(), "Disconnected from GS");

    ASSERT_NO_FATAL_FAILURE(DieToABot());
    auto* screen = DyingManager::Instance().Get();
    ASSERT_TRUE(Pump([&] { return !screen->otherPlayer->nameText->text().empty(); })) << "no death summary";
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
    ASSERT_TRUE(Pump(InWorkingMenu, 30)) << "overlay: '" << OverlayMessage() << "'";
  }
  EXPECT_EQ(root->GameServerRequests().size(), 2u);
  EXPECT_GT(loss->Seen, 200);
  EXPECT_NEAR(static_cast<double>(loss->Dropped) / loss->Seen, 0.10, 0.04);
}

}  // namespace
}  // namespace Vellgard::e2e
