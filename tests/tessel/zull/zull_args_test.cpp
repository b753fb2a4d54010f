/*
 * Checks how a command line becomes typed settings. Each table row pairs an argument list with a
 * lambda of expectations; the parameterised test puts a program name in front, parses the list and
 * hands the result to that lambda. Separate tests cover an empty list, the command line of the
 * running process, and which option names count as secret.
 */
#include "tessel/zull/zull_args.h"

#include <gtest/gtest.h>

namespace Tessel::MasterServer {
namespace {

using Args = std::vector<std::string>;

// The name becomes part of the generated test's name, so it has to be unique in the table and
// limited to characters that GoogleTest accepts there, with no spaces.
struct ArgsCase {
  const char* name;
  Args args;
  std::function<void(const ZullArgs&)> check;
};

class ZullArgsTable : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(ZullArgsTable, ReadsTheOptions) {
  // A copy, because the parameter is shared and constant while the program name still has to be
  // inserted.
  Args args = GetParam().args;
  // Mirrors a real command line, whose first element is the program; the rows therefore list only
  // what follows it.
  args.insert(args.begin(), "vellgard");
  ZullArgs parsed(args);
  GetParam().check(parsed);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ZullArgsTable,
    ::testing::Values(
        ArgsCase{"Defaults", {},
                 [](const ZullArgs& a) {
                   // With no options, flags read false, texts are absent, and ids, zone, assigned
                   // port and scene read -1. The master port (5000) and the process limit (0) have
                   // defaults of their own.
                   EXPECT_FALSE(a.StartMaster());
                   EXPECT_EQ(a.MasterPort(), 5000);
                   EXPECT_EQ(a.MasterIp(), std::nullopt);
                   EXPECT_EQ(a.MachineIp(), std::nullopt);
                   EXPECT_FALSE(a.DestroyUi());
                   EXPECT_EQ(a.LocalAssetBundlePath(), std::nullopt);
                   EXPECT_EQ(a.Zone(), -1);
                   EXPECT_EQ(a.SpawnId(), -1);
                   EXPECT_EQ(a.AssignedPort(), -1);
                   EXPECT_EQ(a.SpawnCode(), std::nullopt);
                   EXPECT_EQ(a.ExecutablePath(), std::nullopt);
                   EXPECT_FALSE(a.DontSpawnInBatchmode());
                   EXPECT_EQ(a.MaxProcesses(), 0);
                   EXPECT_EQ(a.LoadScene(), -1);
                   EXPECT_FALSE(a.CreateDB());
                   EXPECT_EQ(a.DbConnectionString(), std::nullopt);
                   EXPECT_EQ(a.RecordingModePlayer(), std::nullopt);
                   EXPECT_EQ(a.LobbyId(), -1);
                   EXPECT_FALSE(a.WebGl());
                   EXPECT_EQ(a.LogFilter(), std::nullopt);
                 }},
        ArgsCase{"NumberAfterName", {"-zullMasterPort", "7000"},
                 [](const ZullArgs& a) {
                   EXPECT_EQ(a.MasterPort(), 7000);
                   EXPECT_TRUE(a.IsProvided("-zullMasterPort"));
                   EXPECT_EQ(a.MasterIp(), std::nullopt);
                 }},
        ArgsCase{"TextNameLast", {"-zullMasterIp"},
                 [](const ZullArgs& a) {
                   // A name in last place has no element after it to serve as its value, so the
                   // text stays absent although the option still counts as provided.
                   EXPECT_EQ(a.MasterIp(), std::nullopt);
                   EXPECT_TRUE(a.IsProvided("-zullMasterIp"));
                 }},
        ArgsCase{"DefaultWhenNameLast", {"-recordingMode"},
                 [](const ZullArgs& a) {
                   // The caller's fallback is returned when no value follows, whereas the
                   // dedicated getter for the same option reports an absent text.
                   EXPECT_EQ(a.ExtractValue("-recordingMode", "unset"), "unset");
                   EXPECT_EQ(a.RecordingModePlayer(), std::nullopt);
                 }},
        ArgsCase{"FlagThenNumberNameLast", {"-zullDestroyUi", "-zullMasterPort"},
                 [](const ZullArgs& a) {
                   // A flag takes no value, so it is set by its presence alone; the port name
                   // after it ends the list and falls back to 5000.
                   EXPECT_TRUE(a.DestroyUi());
                   EXPECT_EQ(a.MasterPort(), 5000);
                 }},
        ArgsCase{"OtherLetterCase", {"-ZULLMASTERPORT", "7000", "-zullstartmaster", "-ZullMasterIp", "1.2.3.4"},
                 [](const ZullArgs& a) {
                   EXPECT_EQ(a.MasterPort(), 5000);
                   EXPECT_FALSE(a.StartMaster());
                   EXPECT_EQ(a.MasterIp(), std::nullopt);
                 }},
        ArgsCase{"EveryOption",
                 {"-zullStartMaster", "-zullMasterPort", "-1", "-zullMasterIp", "10.0.0.5", "-zullMachineIp",
                  "10.0.0.6", "-zullDestroyUi", "-clientAssetBundleLocation", "/b", "-zullZone", "3",
                  "-zullSpawnId", "12", "-zullAssignedPort", "7001", "-zullSpawnCode", "abc", "-zullExe", "/x",
                  "-zullDontSpawnInBatchmode", "-zullMaxProcesses", "4", "-zullLoadScene", "2", "-createDB",
                  "-zullDbConnectionString", "db://h", "-recordingMode", "5f0c", "-zullLobbyId", "9", "-zullWebgl",
                  "-logFilter", "+Log:ALL"},
                 [](const ZullArgs& a) {
                   EXPECT_TRUE(a.StartMaster());
                   // A leading dash does not stop the next element from being read as a value, so
                   // negative numbers can be passed.
                   EXPECT_EQ(a.MasterPort(), -1);
                   EXPECT_EQ(a.MasterIp(), "10.0.0.5");
                   EXPECT_EQ(a.MachineIp(), "10.0.0.6");
                   EXPECT_TRUE(a.DestroyUi());
                   EXPECT_EQ(a.LocalAssetBundlePath(), "/b");
                   EXPECT_EQ(a.Zone(), 3);
                   EXPECT_EQ(a.SpawnId(), 12);
                   EXPECT_EQ(a.AssignedPort(), 7001);
                   EXPECT_EQ(a.SpawnCode(), "abc");
                   EXPECT_EQ(a.ExecutablePath(), "/x");
                   EXPECT_TRUE(a.DontSpawnInBatchmode());
                   EXPECT_EQ(a.MaxProcesses(), 4);
                   EXPECT_EQ(a.LoadScene(), 2);
                   EXPECT_TRUE(a.CreateDB());
                   EXPECT_EQ(a.DbConnectionString(), "db://h");
                   EXPECT_EQ(a.RecordingModePlayer(), "5f0c");
                   EXPECT_EQ(a.LobbyId(), 9);
                   EXPECT_TRUE(a.WebGl());
                   EXPECT_EQ(a.LogFilter(), "+Log:ALL");
                 }},
        ArgsCase{"FirstOccurrenceWinsAndAValueMayLookLikeAName",
                 {"-zullMasterIp", "-zullMachineIp", "-zullMasterIp", "b"},
                 [](const ZullArgs& a) {
                   // A lookup takes the element right after the first match, whatever it looks
                   // like. The first -zullMasterIp is followed by -zullMachineIp, which becomes
                   // its value; that same element also matches as a name and takes the second
                   // -zullMasterIp as its own value. The final "b" is not read by either getter.
                   EXPECT_EQ(a.MasterIp(), "-zullMachineIp");
                   EXPECT_EQ(a.MachineIp(), "-zullMasterIp");
                 }},
        ArgsCase{"NumbersThatAreNotWholeNumbersKeepTheDefault",
                 {"-zullMasterPort", "70x", "-zullZone", "", "-zullSpawnId", "99999999999", "-zullLobbyId", "1.5",
                  "-zullMaxProcesses", "+8", "-zullLoadScene", " 2"},
                 [](const ZullArgs& a) {
                   // The whole text must be a number that fits. "70x" has a trailing letter, the
                   // zone is empty, 99999999999 exceeds the 32-bit maximum of 2147483647, "1.5"
                   // has a fraction and " 2" starts with a space, so each keeps its default. A
                   // plus sign is accepted: "+8" gives 8.
                   EXPECT_EQ(a.MasterPort(), 5000);
                   EXPECT_EQ(a.Zone(), -1);
                   EXPECT_EQ(a.SpawnId(), -1);
                   EXPECT_EQ(a.LobbyId(), -1);
                   EXPECT_EQ(a.MaxProcesses(), 8);
                   EXPECT_EQ(a.LoadScene(), -1);
                 }}),
    [](const auto& info) { return info.param.name; });

TEST(ZullArgs, EmptyCommandLineGivesTheDefaults) {
  // Not even a program name is present, so parsing and lookups must cope with a list that has no
  // first element.
  ZullArgs args(Args{});
  EXPECT_FALSE(args.IsProvided("vellgard"));
  EXPECT_EQ(args.MasterPort(), 5000);
  // The fallback passed by the caller wins here: 7, not the -1 that the zone getter would give.
  EXPECT_EQ(args.ExtractValueInt("-zullZone", 7), 7);
}

TEST(ZullArgs, TheProcessCommandLineStartsWithTheProgram) {
  // Without an argument, the constructor takes the command line of the running process, here the
  // test binary's own.
  ZullArgs args;
  EXPECT_FALSE(args.IsProvided("-zullStartMaster"));
  // The program element is kept in the list and can be found like an option name.
  EXPECT_TRUE(args.IsProvided(::testing::internal::GetArgvs().front()));
}

TEST(ZullArgNames, SecretsAreThePasswordsAndTheConnectionString) {
  // Streaming the name into the failure message shows which loop pass broke, since all passes
  // share one line.
  for (auto name : {ZullArgNames::ServerPassword, ZullArgNames::AdminPassword, ZullArgNames::DbConnectionString})
    EXPECT_TRUE(ZullArgNames::IsSecret(name)) << name;
  for (auto name : {ZullArgNames::ServerUsername, ZullArgNames::MasterIp, ZullArgNames::RecordingMode})
    EXPECT_FALSE(ZullArgNames::IsSecret(name)) << name;
}

}  // namespace
}  // namespace Tessel::MasterServer
