#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/client_process.h"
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
  const auto start = std::chrono::steady_clock::now();
  support::ClientProcess client(VELLGARD_CLIENT, env, {"-loggingON"});
  if (!client.started() || !client.WaitFor("First frame presented")) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
