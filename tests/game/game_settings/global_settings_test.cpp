/*
 * Checks how command line arguments and the log-everything flag change process-wide state: the
 * console switch, the recording mode and the stored player id. Each test builds its arguments,
 * runs them through a new settings object and reads the state back. Because that state outlives a
 * test, the fixture saves or resets it around each one, and it sends the default store to a
 * temporary directory before the first test uses it.
 */
#include "game/game_settings/global_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/console.h"
#include "game/network/player_account.h"
#include "platform/stored_settings.h"
#include "support/console_capture.h"
#include "support/temp_dir.h"
#include "tessel/zull/zull_args.h"

namespace Vellgard {
namespace {

// Apply is called on the component directly; the device's default store is a temporary one
// for this test process.
class GlobalSettingsApply : public ::testing::Test {
 protected:
  // The variable has to be set before the suite first asks for the default store, because SetUp
  // reads the store's path right away.
  static void SetUpTestSuite() {
    dir = new support::TempDir();
    setenv("VELLGARD_SETTINGS_DB", (*dir / "settings.db").c_str(), 1);
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  void SetUp() override {
    // Skips when the default store is some other file, so that the tests neither write a player id
    // to it nor delete one from it.
    if (platform::StoredSettings::Default().File() != *dir / "settings.db")
      GTEST_SKIP() << "the default store was opened elsewhere in this process";
    wasEnabled = engine::Console::Enabled();
    PlayerAccount::RecordingMode = false;
  }
  void TearDown() override {
    engine::Console::SetEnabled(wasEnabled);
    PlayerAccount::RecordingMode = false;
  }

  static void Apply(std::vector<std::string> args, bool logAll = false) {
    GlobalSettings settings;
    settings.logAll = logAll;
    settings.Apply(Tessel::MasterServer::ZullArgs(std::move(args)));
  }

  static inline support::TempDir* dir = nullptr;
  // TearDown also runs after SetUp has skipped, and it then writes this initial value to the
  // console.
  bool wasEnabled = true;
};

// The console is on with "-loggingON" or the log-everything setting, which also wins over a
// filter; off otherwise.
TEST_F(GlobalSettingsApply, LoggingSwitches) {
  struct Case {
    std::vector<std::string> args;
    bool logAll;
    bool consoleOn;
  };
  for (const Case& c : std::vector<Case>{{{}, false, false},
                                         {{"-recordingMode", "x"}, false, false},
                                         {{"-loggingON"}, false, true},
                                         {{}, true, true},
                                         {{"-logFilter", "NETWORK"}, true, true}}) {
    // Starts from the opposite of the expected state, so a case passes only if Apply really sets
    // the switch. The first case, for example, begins with the console on and must end with it
    // off.
    engine::Console::SetEnabled(!c.consoleOn);
    Apply(c.args, c.logAll);
    EXPECT_EQ(engine::Console::Enabled(), c.consoleOn) << c.args.size() << " args, logAll " << c.logAll;
  }
}

// Logging is switched on together with recording, since with the console off a leaked id might go
// unnoticed. The id is searched for in every captured line and must be in none.
TEST_F(GlobalSettingsApply, RecordingModeStoresThePlayerIdWithoutLoggingIt) {
  const std::string id = "5f2b7c0a9e1d4c3b2a190817";
  vellgard_test::ConsoleCapture capture;
  Apply({"-recordingMode", id, "-loggingON"});

  EXPECT_TRUE(PlayerAccount::RecordingMode);
  EXPECT_EQ(platform::StoredSettings::Default().GetString(PlayerAccount::PLAYER_ID_PREF_KEY), id);
  for (const auto& line : capture.lines) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}

TEST_F(GlobalSettingsApply, WithoutRecordingModeNothingIsStored) {
  // Removes an id left by an earlier test; otherwise the check for a missing key would depend on
  // the test order.
  platform::StoredSettings::Default().DeleteKey(PlayerAccount::PLAYER_ID_PREF_KEY);
  Apply({"-loggingON"});
  EXPECT_FALSE(PlayerAccount::RecordingMode);
  EXPECT_FALSE(platform::StoredSettings::Default().HasKey(PlayerAccount::PLAYER_ID_PREF_KEY));
}

}  // namespace
}  // namespace Vellgard
