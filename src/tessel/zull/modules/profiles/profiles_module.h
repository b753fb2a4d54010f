/*
 * Gathers the settings, the database and the working lists of the master's profile module as
 * public data members.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tessel/logging/log_manager.h"
#include "tessel/logging/vx_logger.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/profiles/iprofiles_database.h"
#include "tessel/zull/modules/profiles/profile_factory.h"
#include "tessel/zull/server_module_behaviour.h"

namespace Tessel::MasterServer {

// Settings of the master's profile module, which runs on the master.
class ProfilesModule : public ServerModuleBehaviour {
 public:
  int32_t masterServerType = 0;  // a MasterServerType value
  float UnloadProfileAfter = 0;
  float SaveProfileInterval = 0;
  float ClientUpdateInterval = 0;
  int32_t EditProfilePermissionLevel = 0;
  bool IgnoreProfileMissmatchError = false;
  std::shared_ptr<IProfilesDatabase> Database;
  // The type is named with its namespace because this member has the same name and would hide it.
  MasterServer::ProfileFactory ProfileFactory;
  Logging::VxLogger& logger = Logging::LogManager::GetLogger("ProfilesModule");
  // Shares ownership with the two lists below, so a profile taken out of here lives on while
  // either list still holds it.
  Utils::OrderedMap<std::string, std::shared_ptr<ObservableServerProfile>> ProfilesList;
  std::vector<std::shared_ptr<ObservableServerProfile>> debouncedSaves;
  std::vector<std::shared_ptr<ObservableServerProfile>> debouncedClientUpdates;
};

}  // namespace Tessel::MasterServer
