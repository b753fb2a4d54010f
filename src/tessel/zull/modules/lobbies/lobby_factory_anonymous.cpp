/*
 * Turns a stored function into a lobby factory and labels its untyped results with the factory's
 * id.
 */
#include "tessel/zull/modules/lobbies/lobby_factory_anonymous.h"

#include "tessel/zull/modules/lobbies/ilobby.h"

namespace Tessel::MasterServer {

// The module is kept by reference, so it must outlive this factory.
LobbyFactoryAnonymous::LobbyFactoryAnonymous(std::string id, LobbiesModule& module,
                                             LobbyCreationFactory factory)
    : id_(std::move(id)), module_(module), factory_(std::move(factory)) {}

std::shared_ptr<ILobby> LobbyFactoryAnonymous::CreateLobby(
    const Networking::StringDictionary& properties, const std::shared_ptr<Networking::IPeer>& creator) {
  auto lobby = factory_(module_, properties, creator);
  // The function may return null, which is passed on; a type it set itself is kept.
  if (lobby && !lobby->Type()) lobby->SetType(id_);
  return lobby;
}

}  // namespace Tessel::MasterServer
