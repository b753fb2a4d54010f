#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tessel/zull/modules/lobbies/ilobby_factory.h"

namespace Tessel::MasterServer {

class LobbiesModule;

// A lobby factory made of a function; lobbies it makes without a type get its id.
class LobbyFactoryAnonymous final : public ILobbyFactory {
 public:
  using LobbyCreationFactory = std::function<std::shared_ptr<ILobby>(
      LobbiesModule& module, const Networking::StringDictionary& properties,
      const std::shared_ptr<Networking::IPeer>& creator)>;

  LobbyFactoryAnonymous(std::string id, LobbiesModule& module, LobbyCreationFactory factory);

  const std::string& Id() const override { return id_; }
  std::shared_ptr<ILobby> CreateLobby(const Networking::StringDictionary& properties,
                                      const std::shared_ptr<Networking::IPeer>& creator) override;

 private:
  std::string id_;
  LobbiesModule& module_;
  LobbyCreationFactory factory_;
};

}  // namespace Tessel::MasterServer
