#include <algorithm>
#include <cmath>

#include "game/effects/render_rig_root.h"
#include "game/player/player_controller_client.h"
#include "game/ui/match/client_xp.h"
#include "game/ui/match/game_log_ui.h"
#include "game/ui/match/mini_leader_board_manager.h"
#include "game/ui/match/phone_input.h"
#include "match_road_fixture.h"
#include "replication/engine_entity_object.h"
#include "ui/label.h"

namespace Vellgard::e2e {
namespace {

TEST_F(MatchRoad, LoginFightMoveAttackDieAndBackToTheMenu) {
  // The bots stand still until the player is to die, so that nothing but the player's own
  // keys moves it or starts its actions, however long the road takes on a loaded machine.
  game->Rules().HoldBots(true);
  ASSERT_NO_FATAL_FAILURE(PassGateAndLogIn());
  const std::string name = PlayerAccount::Instance()->PlayerData()->Name.value_or("");
  Screenshot("e2e_menu.png");

  ASSERT_NO_FATAL_FAILURE(Fight());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Valhalla");
  EXPECT_EQ(root->GameServerRequests(), std::vector<std::int32_t>{1});
  auto* me = OwnFighter();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(me->Name, name);
  // The attack button carries the equipped weapon's icon from the first frame of the match.
  ASSERT_TRUE(PhoneInput::Instance() && PhoneInput::Instance()->leftButtonImage);
  EXPECT_EQ(PhoneInput::Instance()->leftButtonImage->sprite, "weapon_type_sword");
  EXPECT_TRUE(support::RoomTicket(kRoomKey).Verify(
      ClientRequestsGameServer::Instance()->RoomKeyData().Token.value_or("")))
      << "the root server's ticket got the player in";
  // The four bots are replicated to the client beside its own player.
  auto client = ConnectionToGameServer::Runtime();
  auto players = [&] {
    const auto entities = client->Entities();
    return std::count_if(entities.begin(), entities.end(), [](auto* e) {
      return e->TemplateId() == ReplicationEntityIds::PlayerControllerServerEntity;
    });
  };
  ASSERT_TRUE(Pump([&] { return players() == 5; })) << players();

  // The own player's object runs the client's controller, the others the proxy.
  {
    auto& object = static_cast<replication::EngineEntityObject&>(OwnPlayer()->Object());
    auto* controller = object.GameObject()->GetComponentInChildren<PlayerControllerClient>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_TRUE(controller->enabled());
    ASSERT_NE(PhoneInput::Instance().Get(), nullptr);
    EXPECT_TRUE(PhoneInput::Instance()->IsVisible()) << "the controls show for the own player";
  }
  // The panels that come with the own player: its experience, the kill log and, once the
  // server's board arrives, the top five.
  EXPECT_TRUE(Pump([] { return ClientXP::Instance() && ClientXP::Instance()->IsVisible(); }))
      << "no experience panel";
  EXPECT_TRUE(Pump([] { return GameLogUI::Instance() && GameLogUI::Instance()->IsVisible(); }))
      << "no kill log";
  EXPECT_TRUE(Pump([] {
    return MiniLeaderBoardManager::Instance() && MiniLeaderBoardManager::Instance()->IsVisible();
  })) << "no top-five board";

  // Right arrow held for a second: the server moves the player about 5 units along +x.
  const int id = me->Id;
  auto fighter = [&] { return game->Rules().Find(id); };
  const engine::Vector2 start = fighter()->Position;
  engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
  Frames(30);
  engine::Input::QueueKey(engine::KeyCode::RightArrow, false);
  // The server runs the commands as they come through its de-jitter window, so it may still
  // hold some: the walk ends once the position has stayed put for ten server frames.
  int still = 0;
  engine::Vector2 last = fighter()->Position;
  ASSERT_TRUE(Pump([&] {
    const engine::Vector2 now = fighter()->Position;
    still = (now - last).magnitude() < 1e-4F ? still + 1 : 0;
    last = now;
    return still >= 10;
  })) << "the server never came to rest";
  const engine::Vector2 moved = fighter()->Position - start;
  EXPECT_NEAR(moved.x, 5.0F, 0.6F);
  EXPECT_NEAR(moved.y, 0.0F, 0.05F);
  EXPECT_NEAR(fighter()->Heading, 0.0F, 0.01F);
  // The correction brings the client's simulated body to the server's place.
  ASSERT_TRUE(Pump([&] { return OwnBodyNearX(fighter()->Position.x, 0.01F); }));

  // J: the own player swings its sword at once (the drawn hand turns with the attack's
  // clip); the swing runs on the server and costs its stamina.
  fighter()->Stamina = 100;
  auto& own = static_cast<replication::EngineEntityObject&>(OwnPlayer()->Object());
  engine::Transform* rig = RenderRigRoot(*own.GameObject());
  ASSERT_NE(rig, nullptr);
  engine::Transform& hand = *rig->Find("Torso/MainHand");
  engine::Input::QueueKey(engine::KeyCode::J, true);
  ASSERT_TRUE(Pump([&] { return std::fabs(std::remainder(hand.localEulerAngles().z, 360.0F)) > 60.0F; }))
      << "the swing never showed";
  Screenshot("e2e_swing.png");
  ASSERT_TRUE(Pump([&] { return fighter()->Running.has_value(); }));
  engine::Input::QueueKey(engine::KeyCode::J, false);
  EXPECT_EQ(fighter()->Running->Blueprint->BlueprintID(), 1);
  EXPECT_LT(fighter()->Stamina, 100);
  Screenshot("e2e_match.png");

  ASSERT_NO_FATAL_FAILURE(DieToABot());
  // The death screen shows the server's summary: the bot that struck last and its kill.
  auto* screen = DyingManager::Instance().Get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Pump([&] { return !screen->otherPlayer->nameText->text().empty(); }));
  const std::string killer = screen->otherPlayer->nameText->text();
  const auto& fighters = game->Rules().Fighters();
  EXPECT_TRUE(std::any_of(fighters.begin(), fighters.end(), [&](const auto& f) {
    return f.Bot && f.Name == killer;
  })) << killer;
  EXPECT_EQ(screen->otherPlayer->killText->text(), "1");
  EXPECT_FALSE(screen->causeOfDeathText->text().empty());
  Screenshot("e2e_death.png");

  ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
  EXPECT_FALSE(PlayerAccount::Instance()->IsInGame());
  EXPECT_TRUE(DynamicZull::Root().Connection->IsConnected());
  Screenshot("e2e_back_in_menu.png");

  // A second match on the same login gets a fresh ticket.
  ASSERT_NO_FATAL_FAILURE(Fight());
  EXPECT_EQ(root->GameServerRequests().size(), 2u);
  ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
}

}  // namespace
}  // namespace Vellgard::e2e
