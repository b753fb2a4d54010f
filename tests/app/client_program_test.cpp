/*
 * Runs the client program as a child process and judges it by its exit code and collected output.
 * Environment gives the child a copy of this process's variables without those that would steer
 * the client, and the fixture adds headless mode, a loopback config and a settings path in its own
 * temporary folder. The headless tests wait for the privacy line before they send a signal, so the
 * signal meets a client that has come that far.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/client_process.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using support::ClientProcess;

// The environment of this process without the variables that choose a display or the
// headless mode, plus `extra`.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool dropped = false;
    // Each name carries its "=", so "DISPLAY=:0" goes but a variable called DISPLAYS would stay.
    // Removing the old entries first also keeps a name from appearing twice once `extra` is
    // appended.
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "VELLGARD_HEADLESS=",
                             "VELLGARD_CONFIG=", "VELLGARD_SETTINGS_DB="}) {
      dropped = dropped || entry.starts_with(name);
    }
    if (!dropped) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Counts hits that do not overlap: "aa" is found once in "aaa". `part` must not be empty, or the
// search would not move on.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Loopback endpoints that refuse at once, so a run asks nothing of the network.
std::string LoopbackConfig(const std::string& salt) {
  // The salt is pasted in as it is, so it must hold no quote or backslash that would break the
  // JSON.
  return R"({"rootAddressLookupUrl": "http://127.0.0.1:9/getHostIP.php", "rootPort": 9,
             "publicAddressUrl": "http://127.0.0.1:9/", "aesSalt": ")" +
         salt + "\"}";
}

class ClientProgram : public testing::Test {
 protected:
  std::vector<std::string> Headless(const std::string& salt = "Tq4vMz8KrW2nXe") {
    return Environment({"VELLGARD_HEADLESS=1",
                        "VELLGARD_CONFIG=" + dir.Write("config.json", LoopbackConfig(salt)).string(),
                        "VELLGARD_SETTINGS_DB=" + (dir / "settings.db").string()});
  }
  support::TempDir dir;
};

TEST_F(ClientProgram, WithoutADisplaySaysSoInOneLineAndFails) {
  // Only the settings path is passed, so the child has neither a display nor the headless switch.
  ClientProcess client(VELLGARD_CLIENT,
                       Environment({"VELLGARD_SETTINGS_DB=" + (dir / "settings.db").string()}), {});
  ASSERT_TRUE(client.started());
  EXPECT_NE(client.Wait(), 0);
  EXPECT_EQ(Count(client.output, "\n"), 1u) << client.output;
  EXPECT_NE(client.output.find("no display found"), std::string::npos) << client.output;
  EXPECT_NE(client.output.find("VELLGARD_HEADLESS=1"), std::string::npos) << client.output;
}

TEST_F(ClientProgram, HeadlessQuitsThroughTheQuitStepOnSigtermAndSigint) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    // Nothing here accepts the policy, so the second run, on the same settings path, waits for the
    // same line.
    ClientProcess client(VELLGARD_CLIENT, Headless(), {"-loggingON"});
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(client.WaitFor("Privacy policy not accepted yet.")) << client.output;
    client.Signal(signal);
    EXPECT_EQ(client.Wait(), 0) << client.output;
    const auto quitting = client.output.find("Application quitting: disconnecting every master server");
    EXPECT_NE(quitting, std::string::npos) << client.output;
    // The search starts at the quitting line, so a disconnect logged before it does not count.
    EXPECT_NE(client.output.find("Disconnecting all", quitting), std::string::npos) << client.output;
  }
}

TEST_F(ClientProgram, AMissingSaltIsReportedOnce) {
  // An empty salt must not stop the client: it still reaches the privacy step and exits with 0.
  ClientProcess client(VELLGARD_CLIENT, Headless(""), {"-loggingON"});
  ASSERT_TRUE(client.started());
  ASSERT_TRUE(client.WaitFor("Privacy policy not accepted yet.")) << client.output;
  client.Signal(SIGTERM);
  EXPECT_EQ(client.Wait(), 0) << client.output;
  EXPECT_EQ(Count(client.output, "The key-derivation salt (aesSalt) is missing"), 1u) << client.output;
}

// Started from a folder of its own, as an installed client is, it still measures its sprites
// from the content's pictures: none is drawn as a placeholder.
TEST_F(ClientProgram, StartedAwayFromTheSourceTreeFindsItsPictures) {
  const auto home = std::filesystem::current_path();
  // A child inherits the working directory it is started in. The test moves there only around the
  // start and goes back before the first assertion, which could leave the test early.
  std::filesystem::current_path(dir.Path());
  ClientProcess client(VELLGARD_CLIENT, Headless(), {"-loggingON"});
  std::filesystem::current_path(home);
  ASSERT_TRUE(client.started());
  ASSERT_TRUE(client.WaitFor("Privacy policy not accepted yet.")) << client.output;
  client.Signal(SIGTERM);
  EXPECT_EQ(client.Wait(), 0) << client.output;
  EXPECT_EQ(Count(client.output, "Sprite picture missing"), 0u) << client.output;
}

}  // namespace
