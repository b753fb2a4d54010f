#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/task.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/profiles/observable_server_profile.h"
#include "tessel/zull/success_callback.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// A game server's mirror of its players' profiles: fills them from the master and sends
// their changes back, gathered over ProfileUpdatesInterval.
class ZullProfilesServer final : public ZullBaseClient {
 public:
  using ConnectionPtr = std::shared_ptr<Networking::IClientSocket>;
  using ProfilePtr = std::shared_ptr<ObservableServerProfile>;

  explicit ZullProfilesServer(ConnectionPtr connection);

  float ProfileUpdatesInterval() const { return state_->interval; }
  void SetProfileUpdatesInterval(float seconds) { state_->interval = seconds; }
  // The filled profile of the user, or null.
  ProfilePtr GetProfile(const std::string& username) const;

  void FillProfileValues(const ProfilePtr& profile, SuccessCallback callback);
  void FillProfileValues(const ProfilePtr& profile, SuccessCallback callback,
                         const ConnectionPtr& connection);

 private:
  // Outlives the client while replies and the sending task are on their way.
  struct State {
    float interval = 0.1f;
    Utils::OrderedMap<std::string, ProfilePtr> _profiles;
    std::vector<ProfilePtr> _modifiedProfiles;
    engine::TaskHandle sendTask;

    void Filled(const ProfilePtr& profile, const ConnectionPtr& connection, const std::weak_ptr<State>& self);
    void Modified(ObservableServerProfile& profile, const ConnectionPtr& connection,
                  const std::weak_ptr<State>& self);
    void SendModified(Networking::IClientSocket& connection);
  };
  static engine::Task SendUpdates(std::weak_ptr<State> state, ConnectionPtr connection);

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tessel::MasterServer
