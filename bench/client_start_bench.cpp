#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace {

// The client program as a user starts it, in a window of SDL's dummy driver with fresh
// settings and loopback endpoints that refuse at once; returns the seconds from the spawn to
// its line of the first presented frame (the menu scene, under the privacy gate), or a
// negative number when the line did not come.
double SecondsToFirstFrame(const support::TempDir& dir) {
  const std::string config =
      dir.Write("config.json",
                R"({"rootAddressLookupUrl": "http://127.0.0.1:9/getHostIP.php", "rootPort": 9,
                    "publicAddressUrl": "http://127.0.0.1:9/"})")
          .string();
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("VELLGARD_") && !entry.starts_with("SDL_")) env.push_back(entry);
  }
  env.insert(env.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "VELLGARD_CONFIG=" + config,
                         "VELLGARD_SETTINGS_DB=" + (dir / "settings.db").string()});
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = VELLGARD_CLIENT, logging = "-loggingON";
  char* argv[] = {program.data(), logging.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const bool spawned = posix_spawn(&pid, VELLGARD_CLIENT, &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  std::string output;
  const auto until = start + std::chrono::seconds(30);
  while (spawned && std::chrono::steady_clock::now() < until) {
    pollfd fd{out[0], POLLIN, 0};
    const int ready = poll(&fd, 1, 100);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
    if (output.find("First frame presented") != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  if (spawned) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(out[0]);
  return seconds;
}

// Start-up of the client program: from its spawn to the first presented frame of the menu.
void BM_ClientStartUpToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    support::TempDir dir;
    const double seconds = SecondsToFirstFrame(dir);
    if (seconds < 0) {
      state.SkipWithError("the client never presented a frame");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_ClientStartUpToFirstMenuFrame)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
