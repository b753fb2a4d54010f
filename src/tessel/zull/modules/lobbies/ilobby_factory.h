#pragma once

#include <memory>
#include <string>

#include "tessel/networking/ipeer.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

class ILobby;

// Makes the lobbies of one kind on the master.
class ILobbyFactory {
 public:
  virtual ~ILobbyFactory() = default;
  virtual const std::string& Id() const = 0;
  virtual std::shared_ptr<ILobby> CreateLobby(const Networking::StringDictionary& properties,
                                              const std::shared_ptr<Networking::IPeer>& creator) = 0;
};

}  // namespace Tessel::MasterServer
