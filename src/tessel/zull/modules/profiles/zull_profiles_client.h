#pragma once

#include <memory>

#include "tessel/zull/modules/profiles/observable_profile.h"
#include "tessel/zull/success_callback.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// Fetches the logged-in user's profile from the master; afterwards the master's pushed
// changes keep the last fetched profile of a connection up to date while it lives.
class ZullProfilesClient final : public ZullBaseClient {
 public:
  using ConnectionPtr = std::shared_ptr<Networking::IClientSocket>;

  explicit ZullProfilesClient(ConnectionPtr connection);

  void GetProfileValues(const std::shared_ptr<ObservableProfile>& profile, SuccessCallback callback);
  void GetProfileValues(const std::shared_ptr<ObservableProfile>& profile, SuccessCallback callback,
                        const ConnectionPtr& connection);
};

}  // namespace Tessel::MasterServer
