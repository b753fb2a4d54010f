/*
 * Checks the link between a lobby team and its members, and the data packets both produce. The
 * link has two sides, the team's member list and the member's own team, and joining or leaving has
 * to keep them in step. The packet tests set values on the live objects and expect them in the
 * generated data.
 */
#include "tessel/zull/modules/lobbies/lobby_team.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tessel/zull/modules/lobbies/lobby_member.h"
#include "tessel/zull/modules/lobbies/lobby_user_extension.h"

namespace Tessel::MasterServer {
namespace {

// The extension is built on a null argument; these tests only use the member's name, team,
// readiness and properties.
std::shared_ptr<LobbyMember> Member(const std::string& name) {
  return std::make_shared<LobbyMember>(name, std::make_shared<LobbyUserExtension>(nullptr));
}

TEST(LobbyTeam, AMemberJoinsOnceAndLeavesItsTeamOnlyFromThatTeam) {
  auto red = std::make_shared<LobbyTeam>("red");
  auto blue = std::make_shared<LobbyTeam>("blue");
  red->MaxPlayers = 1;
  auto astrid = Member("Astrid");
  EXPECT_TRUE(red->CanAddPlayer(astrid));
  ASSERT_TRUE(red->AddMember(astrid));
  EXPECT_EQ(astrid->Team(), red);
  EXPECT_FALSE(red->CanAddPlayer(Member("Bjorn"))) << "full at MaxPlayers";

  auto twin = Member("Astrid");
  EXPECT_FALSE(red->AddMember(twin)) << "the user name is already a member";
  // The refused join must leave the first Astrid in place, which is why the object itself is
  // compared and not the name.
  EXPECT_EQ(red->Members.Find("Astrid")->get(), astrid.get());
  EXPECT_EQ(twin->Team(), nullptr);

  // Astrid has not left red yet. Joining blue is accepted anyway and moves her Team() to blue, so
  // the later removal from red may clear Team() only if it still points to red.
  ASSERT_TRUE(blue->AddMember(astrid));
  red->RemoveMember(astrid);
  EXPECT_EQ(red->PlayerCount(), 0);
  EXPECT_EQ(astrid->Team(), blue) << "leaving red keeps the member's new team";
  blue->RemoveMember(astrid);
  EXPECT_EQ(astrid->Team(), nullptr);
}

TEST(LobbyTeam, DataPacketsCarryTheNamesStateAndProperties) {
  auto team = std::make_shared<LobbyTeam>("red");
  team->MinPlayers = 2;
  team->MaxPlayers = 4;
  team->SetProperty("color", "#f00");
  const auto teamData = team->GenerateData();
  EXPECT_EQ(teamData->Name, "red");
  EXPECT_EQ(teamData->MinPlayers, 2);
  EXPECT_EQ(teamData->MaxPlayers, 4);
  ASSERT_TRUE(teamData->Properties);
  EXPECT_EQ(*teamData->Properties->Find("color"), "#f00");

  auto member = Member("Astrid");
  member->IsReady = true;
  member->SetProperty("weapon", "axe");
  EXPECT_EQ(member->GetProperty("weapon"), "axe");
  EXPECT_EQ(member->GetProperty("shield"), std::nullopt);
  // Taken before AddMember, because joining changes this value to "red".
  EXPECT_EQ(member->GenerateDataPacket()->Team, "") << "no team yet";
  team->AddMember(member);
  const auto memberData = member->GenerateDataPacket();
  EXPECT_EQ(memberData->Username, "Astrid");
  EXPECT_TRUE(memberData->IsReady);
  EXPECT_EQ(memberData->Team, "red");
  ASSERT_TRUE(memberData->Properties);
  EXPECT_EQ(*memberData->Properties->Find("weapon"), "axe");
}

}  // namespace
}  // namespace Tessel::MasterServer
