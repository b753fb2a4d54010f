#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace {

// The client program started as a user starts it, with its own environment, its output
// (stdout and stderr together) read as it comes.
class ClientProcess {
 public:
  ClientProcess(const std::vector<std::string>& env, const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> argv{VELLGARD_CLIENT};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp, envp;
    for (auto& a : argv) argp.push_back(const_cast<char*>(a.c_str()));
    argp.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, VELLGARD_CLIENT, &actions, nullptr, argp.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    out_ = out[0];
  }
  ~ClientProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  bool started() const { return pid_ > 0; }
  // Reads output until it holds `text`, the output ends or the seconds are up.
  bool WaitFor(const std::string& text, double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < until) {
      if (ReadSome(100) == Read::End) break;
    }
    return output.find(text) != std::string::npos;
  }
  void Signal(int signal) const { kill(pid_, signal); }
  // The exit status, after reading the rest of the output; -1 when it did not exit normally.
  int Wait(double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until && ReadSome(100) != Read::End) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;

 private:
  enum class Read { Some, None, End };
  Read ReadSome(int milliseconds) {
    pollfd fd{out_, POLLIN, 0};
    const int ready = poll(&fd, 1, milliseconds);
    if (ready == 0) return Read::None;
    if (ready < 0) return errno == EINTR ? Read::None : Read::End;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return Read::End;
    output.append(buffer, static_cast<std::size_t>(n));
    return Read::Some;
  }

  pid_t pid_ = -1;
  int out_ = -1;
};

// The environment of this process without the variables that choose a display or the
// headless mode, plus `extra`.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool dropped = false;
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "VELLGARD_HEADLESS=",
                             "VELLGARD_CONFIG=", "VELLGARD_SETTINGS_DB="}) {
      dropped = dropped || entry.starts_with(name);
    }
    if (!dropped) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Loopback endpoints that refuse at once, so a run asks nothing of the network.
std::string LoopbackConfig(const std::string& salt) {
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
  ClientProcess client(Environment({"VELLGARD_SETTINGS_DB=" + (dir / "settings.db").string()}), {});
  ASSERT_TRUE(client.started());
  EXPECT_NE(client.Wait(), 0);
  EXPECT_EQ(Count(client.output, "\n"), 1u) << client.output;
  EXPECT_NE(client.output.find("no display found"), std::string::npos) << client.output;
  EXPECT_NE(client.output.find("VELLGARD_HEADLESS=1"), std::string::npos) << client.output;
}

TEST_F(ClientProgram, HeadlessQuitsThroughTheQuitStepOnSigtermAndSigint) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    ClientProcess client(Headless(), {"-loggingON"});
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(client.WaitFor("Privacy policy not accepted yet.")) << client.output;
    client.Signal(signal);
    EXPECT_EQ(client.Wait(), 0) << client.output;
    const auto quitting = client.output.find("Application quitting: disconnecting every master server");
    EXPECT_NE(quitting, std::string::npos) << client.output;
    EXPECT_NE(client.output.find("Disconnecting all", quitting), std::string::npos) << client.output;
  }
}

TEST_F(ClientProgram, AMissingSaltIsReportedOnce) {
  ClientProcess client(Headless(""), {"-loggingON"});
  ASSERT_TRUE(client.started());
  ASSERT_TRUE(client.WaitFor("Privacy policy not accepted yet.")) << client.output;
  client.Signal(SIGTERM);
  EXPECT_EQ(client.Wait(), 0) << client.output;
  EXPECT_EQ(Count(client.output, "The key-derivation salt (aesSalt) is missing"), 1u) << client.output;
}

}  // namespace
