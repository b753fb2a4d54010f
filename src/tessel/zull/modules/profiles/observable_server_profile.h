#pragma once

#include <memory>
#include <string>

#include "tessel/networking/ipeer.h"
#include "tessel/zull/modules/profiles/observable_profile.h"

namespace Tessel::MasterServer {

// A profile as a server keeps it for one user.
class ObservableServerProfile : public ObservableProfile {
 public:
  explicit ObservableServerProfile(std::string username) : Username(std::move(username)) {}
  ObservableServerProfile(std::string username, const std::shared_ptr<Networking::IPeer>& peer)
      : Username(std::move(username)), clientPeer_(peer) {}

  const std::string Username;
  // Null when there is none or it is gone.
  std::shared_ptr<Networking::IPeer> ClientPeer() const { return clientPeer_.lock(); }
  bool ShouldBeSavedToDatabase = true;

  engine::Event<ObservableServerProfile&>& ModifiedInServer() { return modifiedInServer_; }
  engine::Event<ObservableServerProfile&>& Disposed() { return disposed_; }

  // Tells Disposed once, then drops every handler, the unsaved set and the updates.
  void Dispose();

 protected:
  void OnDirtyProperty(IObservableProperty& property) override;

 private:
  std::weak_ptr<Networking::IPeer> clientPeer_;
  engine::Event<ObservableServerProfile&> modifiedInServer_;
  engine::Event<ObservableServerProfile&> disposed_;
};

}  // namespace Tessel::MasterServer
