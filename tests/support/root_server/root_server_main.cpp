// The stand-in root server as a program, for running the client locally. With a path it
// also writes a copy of the client's configuration pointed at itself there; with
// --game-port N it hands out rooms of the stand-in game server on that port, with tickets
// under the key in VELLGARD_ROOM_KEY. Prints its addresses, then serves until it gets SIGINT
// or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/config.h"
#include "support/root_server/stand_in_root_server.h"

namespace {

void Stop(int) { engine::Application::Quit(); }

bool WriteConfig(const std::string& path, const support::StandInRootServer& server) {
  nlohmann::ordered_json config = nlohmann::ordered_json::object();
  std::ifstream in(platform::Config::DefaultPath());
  if (in) config = nlohmann::ordered_json::parse(in, nullptr, false);
  if (!config.is_object()) config = nlohmann::ordered_json::object();
  config["rootAddressLookupUrl"] = server.LookupUrl();
  config["publicAddressUrl"] = server.EchoUrl();
  config["rootPort"] = server.Port();
  std::ofstream out(path);
  out << config.dump(2) << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  engine::Engine engine;
  engine::Application::SetTargetFrameRate(60);
  support::StandInRootServer server(platform::Config::Default().AesSalt());
  std::string configPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--game-port" && i + 1 < argc) {
      const int port = std::atoi(argv[++i]);
      const auto key = support::RoomTicket::KeyFromEnvironment();
      if (port <= 0 || port > 65535 || !key) {
        std::cerr << "--game-port needs a port number and " << support::RoomTicket::kKeyVariable << std::endl;
        return 2;
      }
      server.ServeGameServer(port, support::RoomTicket(*key));
    } else {
      configPath = arg;
    }
  }
  if (!configPath.empty() && !WriteConfig(configPath, server)) {
    std::cerr << "cannot write " << configPath << std::endl;
    return 1;
  }
  std::cout << "lookup " << server.LookupUrl() << "\nport " << server.Port() << "\nready" << std::endl;
  std::signal(SIGTERM, Stop);
  std::signal(SIGINT, Stop);
  return engine.Run();
}
