// The stand-in game server as a program: vellgard_game_server [--port N] [--map Valhalla|
// Jormungandr|Naglfar] [--bots N] [--seed N]. It accepts the one-time tokens that the
// stand-in root server issues under the key in VELLGARD_ROOM_KEY. Prints "port N" and
// "ready", then runs 30 frames a second until SIGINT or SIGTERM. With --measure N it runs N
// frames as fast as it can instead and prints the frame times.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "base/tools/enum_ext.h"
#include "support/game_server/stand_in_game_server.h"

namespace {

std::atomic<bool> stop{false};
void Stop(int) { stop = true; }

int Usage(const std::string& why) {
  std::cerr << why
            << "\nusage: vellgard_game_server [--port N] [--map Valhalla|Jormungandr|Naglfar] [--bots N]"
            << " [--seed N] [--measure FRAMES]" << std::endl;
  return 2;
}

bool Number(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  testsupport::StandInGameServer::Options options;
  long measure = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    const char* value = argv[++i];
    long n = 0;
    if (arg == "--port" && Number(value, 0, 65535, n)) {
      options.Port = static_cast<std::uint16_t>(n);
    } else if (arg == "--bots" &&
               Number(value, 0, static_cast<long>(testsupport::StandInGameServer::kMaxPlayers) - 1, n)) {
      options.Bots = static_cast<int>(n);
    } else if (arg == "--seed" && Number(value, 0, 0xFFFFFFFFL, n)) {
      options.Seed = static_cast<std::uint32_t>(n);
    } else if (arg == "--measure" && Number(value, 1, 1000000, n)) {
      measure = n;
    } else if (arg == "--map") {
      if (!Vellgard::EnumExt::Has<Vellgard::SCENE_IDS>(value) ||
          Vellgard::EnumExt::ForName<Vellgard::SCENE_IDS>(value) == Vellgard::SCENE_IDS::Unset)
        return Usage(std::string("unknown map ") + value);
      options.Map = Vellgard::EnumExt::ForName<Vellgard::SCENE_IDS>(value);
    } else {
      return Usage("bad option " + arg + " " + value);
    }
  }
  const auto key = support::RoomTicket::KeyFromEnvironment();
  if (measure == 0 && !key)
    return Usage(std::string(support::RoomTicket::kKeyVariable) +
                 " is not set: no room ticket could be checked");
  options.Tickets.emplace(key.value_or(""));
  testsupport::StandInGameServer server(options);

  if (measure > 0) {
    std::vector<double> ms;
    for (long f = 0; f < measure; ++f) {
      const auto start = std::chrono::steady_clock::now();
      server.Step();
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::cout << "fighters " << server.Rules().Fighters().size() << " median_ms " << ms[ms.size() / 2]
              << " p99_ms " << ms[ms.size() * 99 / 100] << " max_ms " << ms.back() << std::endl;
    return 0;
  }

  std::signal(SIGTERM, Stop);
  std::signal(SIGINT, Stop);
  std::cout << "port " << server.Port() << "\nready" << std::endl;
  const auto frame = std::chrono::microseconds(1000000 / 30);
  auto next = std::chrono::steady_clock::now();
  while (!stop) {
    server.Step();
    next += frame;
    const auto now = std::chrono::steady_clock::now();
    if (next < now) next = now;  // a slow frame is not caught up in a burst
    std::this_thread::sleep_until(next);
  }
  return 0;
}
