/*
 * Declares an asynchronous store that works on profile objects handed to it.
 */
#pragma once

#include <future>
#include <memory>

#include "tessel/zull/modules/profiles/observable_server_profile.h"

namespace Tessel::MasterServer {

// Where the master keeps its profiles.
class IProfilesDatabase {
 public:
  virtual ~IProfilesDatabase() = default;
  // The future carries no profile, only completion or an exception.
  virtual std::future<void> RestoreProfile(std::shared_ptr<ObservableServerProfile> profile) = 0;
  virtual std::future<void> UpdateProfile(std::shared_ptr<ObservableServerProfile> profile) = 0;
};

}  // namespace Tessel::MasterServer
