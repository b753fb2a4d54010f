/*
 * Checks the small leader board and the arrows that point to players out of view. For the board, a
 * test sets the top five and the local kills, calls Refresh and compares the rows as plain
 * strings. For the arrows, remote players are placed around the camera and announced through the
 * attach event, and the board updates its arrows while the clock runs. Distances are taken from
 * the board's own corner positions, so the tests do not depend on the screen's shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "game/player/player_controller_proxy.h"
#include "game/ui/match/mini_leader_board_manager.h"
#include "match_ui_fixture.h"

namespace Vellgard {
namespace {

// A remote player's controller with a replicated name.
struct Remote final : PlayerControllerProxy {
  bool HasState() const override { return true; }
  std::string PlayerName() const override { return "remote"; }
  std::int32_t Kills() const override { return 0; }
};

class LeaderBoardTest : public ::testing::Test, public test::MatchUiFixture {
 protected:
  MiniLeaderBoardManager& board = *panels.leaderBoard;
  // Turns a row into order, name and score. A star is added when the background is more than half
  // opaque, which is how the highlight shows.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& e : board.uiEntries) {
      rows.push_back(e->orderText->text() + " " + e->playerNameText->text() + " " + e->scoreText->text() +
                     (e->backgroundImage->color.a > 0.5f ? " *" : ""));
    }
    return rows;
  }
};

TEST_F(LeaderBoardTest, TheLocalPlayerIsHighlightedInPlaceOrTakesTheFifthRow) {
  // A row is the local player's when both name and kills fit. With 7 kills, "Ragnar 6" is
  // therefore not highlighted, and Ragnar appears again in the fifth row with 7. Empty places keep
  // their number and a score of 0.
  struct Case {
    const char* what;
    std::array<TopPlayer, 5> top;
    std::int32_t kills;
    std::vector<std::string> rows;
  } cases[] = {
      {"in the top four",
       {{{"Ivar", 9}, {"Ragnar", 7}, {"Bo", 5}, {"Eve", 3}, {"Ulf", 1}}},
       7,
       {"1 Ivar 9", "2 Ragnar 7 *", "3 Bo 5", "4 Eve 3", "5 Ulf 1"}},
      {"outside the top five",
       {{{"Ivar", 9}, {"Sven", 8}, {"Bo", 5}, {"Eve", 3}, {"Ulf", 2}}},
       1,
       {"1 Ivar 9", "2 Sven 8", "3 Bo 5", "4 Eve 3", "5 Ragnar 1 *"}},
      {"board lags behind the kills",
       {{{"Ivar", 9}, {"Ragnar", 6}, {"Bo", 5}, {"Eve", 3}, {"Ulf", 2}}},
       7,
       {"1 Ivar 9", "2 Ragnar 6", "3 Bo 5", "4 Eve 3", "5 Ragnar 7 *"}},
      {"fewer than five players",
       {{{"Ragnar", 2}, {"Bo", 1}, {"", 0}, {"", 0}, {"", 0}}},
       2,
       {"1 Ragnar 2 *", "2 Bo 1", "3  0", "4  0", "5  0"}},
  };
  Spawn();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    services->top = c.top;
    // The kills are set apart from the top list, which lets the two disagree as in the third case.
    player->kills = c.kills;
    board.Refresh();
    EXPECT_EQ(Rows(), c.rows);
  }
  services->top[2].Name = "<color=red>Bo</color>";
  board.Refresh();
  EXPECT_EQ(board.uiEntries[2]->playerNameText->VisibleText(), "<color=red>Bo</color>");  // names as typed
  board.RefreshLeaderBoardTitle(17);
  EXPECT_EQ(board.titleText->text(), "Top Vikings (5/17)");
}

TEST_F(LeaderBoardTest, BoardWaitsForItsEntityAndResetsOnDeath) {
  services->boardReady = false;
  Spawn();
  // The board has been asked for but cannot be seen until its entity is ready.
  EXPECT_FALSE(board.IsVisible());
  EXPECT_TRUE(board.IsShown());
  services->boardReady = true;
  // Nothing calls the board again here. It has to notice the entity by itself within 1.1 s.
  StepFor(1.1);
  EXPECT_TRUE(board.IsVisible());
  panels.dyingManager->ShowDeath({0, 0, 1});
  EXPECT_FALSE(board.IsVisible());
  // Death withdraws the request too, so the board does not come back by itself.
  EXPECT_FALSE(board.IsShown());
}

// Arrows under an orthographic camera at the origin: the watched rectangle is the middle
// 80 % of its view.
class EdgeArrowTest : public LeaderBoardTest {
 protected:
  EdgeArrowTest() {
    auto& go = engine::GameObject::Create("camera");
    go.transform().SetPosition({0, 0, -10});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(10);
    Spawn();
  }
  void AddRemote(engine::Vector3 p) {
    remotes.push_back(&engine::GameObject::Create("Remote").AddComponent<Remote>());
    remotes.back()->transform().SetPosition(p);
    // The event is raised by hand because it is how the board learns of a player. The position is
    // set first, so the board never meets the remote at a default place.
    PlayerControllerProxy::OnProxyAttached.Invoke(*remotes.back());
  }
  int ShownArrows() const {
    int shown = 0;
    for (const auto& a : board.Arrows()) shown += a->gameObject().activeSelf();
    return shown;
  }
  std::vector<Remote*> remotes;
};

TEST_F(EdgeArrowTest, ArrowsShowOnlyWhileEveryNearestTargetIsOutside) {
  StepFor(1.1);
  const auto rightUp = board.RightUpCornerPos();
  ASSERT_GT(rightUp.x, 1.0f);
  // The camera sits at x = 0, so the left edge mirrors the right one.
  EXPECT_NEAR(board.LeftDownCornerPos().x, -rightUp.x, 1e-3f);
  AddRemote({rightUp.x, 0, 0});  // exactly on a corner line: inside
  StepFor(1.0);
  ASSERT_EQ(board.Arrows().size(), 3u);
  EXPECT_EQ(ShownArrows(), 0);
  remotes[0]->transform().SetPosition({rightUp.x + 5, 0, 0});
  AddRemote({-rightUp.x - 9, rightUp.y + 9, 0});
  AddRemote({60, 0, 0});  // parked outside the map: neither shown nor stopping the walk
  StepFor(1.0);
  // Three arrows exist, but the target at x = 60 gets none, which leaves those for the remotes to
  // the right and to the upper left.
  EXPECT_EQ(ShownArrows(), 2);
  // An arrow is held on the edge its target lies beyond: the first on the right line, the second
  // on the top line.
  EXPECT_NEAR(board.Arrows()[0]->transform().position().x, rightUp.x, 1e-3f);
  EXPECT_NEAR(board.Arrows()[1]->transform().position().y, rightUp.y, 1e-3f);
  // The rotation is the direction from the target to the player.
  EXPECT_NEAR(board.Arrows()[0]->transform().localEulerAngles().z, 180.0f, 1e-2f);
  // From the upper left target the player lies right and down, so atan2 gives a negative angle.
  // Euler angles are read from 0 to 360, hence the added 360. The factor turns radians into
  // degrees.
  const float expected = std::atan2(-(rightUp.y + 9), rightUp.x + 9) * 57.29578f + 360.0f;
  EXPECT_NEAR(board.Arrows()[1]->transform().localEulerAngles().z, expected, 1e-2f);
  AddRemote({1, 1, 0});  // the nearest one comes into view
  StepFor(1.0);
  // One near player in view hides all the arrows, although two others are still outside.
  EXPECT_EQ(ShownArrows(), 0);
  PlayerControllerClient::OnClientDetached.Invoke();
  // The local player's leaving does not empty the list: all four remotes remain, the parked one
  // too.
  EXPECT_EQ(board.Players().size(), 4u);
}

}  // namespace
}  // namespace Vellgard
