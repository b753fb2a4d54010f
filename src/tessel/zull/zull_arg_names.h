/*
 * Holds the option texts as compile-time constants, so that code which parses a command line and
 * code which only names an option use one spelling. Each text includes its leading dash, because
 * ZullArgs compares whole arguments with it, letter case included. IsSecret picks out the names
 * whose values must stay out of output; the integer parser asks it before it quotes a bad value.
 */
#pragma once

#include <string_view>

namespace Tessel::MasterServer {

// The names of the package's command-line options.
struct ZullArgNames {
  static constexpr std::string_view StartMaster = "-zullStartMaster";
  static constexpr std::string_view MasterPort = "-zullMasterPort";
  static constexpr std::string_view MasterIp = "-zullMasterIp";
  static constexpr std::string_view MachineIp = "-zullMachineIp";
  static constexpr std::string_view DestroyUi = "-zullDestroyUi";
  // Some texts lack the "-zull" prefix or differ from the constant's name, so use the constant and
  // do not build the text from the name.
  static constexpr std::string_view LocalAssetBundlePath = "-clientAssetBundleLocation";
  static constexpr std::string_view Zone = "-zullZone";
  static constexpr std::string_view SpawnId = "-zullSpawnId";
  static constexpr std::string_view AssignedPort = "-zullAssignedPort";
  static constexpr std::string_view SpawnCode = "-zullSpawnCode";
  static constexpr std::string_view ExecutablePath = "-zullExe";
  static constexpr std::string_view DontSpawnInBatchmode = "-zullDontSpawnInBatchmode";
  static constexpr std::string_view MaxProcesses = "-zullMaxProcesses";
  static constexpr std::string_view LoadScene = "-zullLoadScene";
  static constexpr std::string_view CreateDB = "-createDB";
  static constexpr std::string_view DbConnectionString = "-zullDbConnectionString";
  static constexpr std::string_view RecordingMode = "-recordingMode";
  static constexpr std::string_view LobbyId = "-zullLobbyId";
  // The text ends in a lower-case "gl"; an argument spelled "-zullWebGl" would not match.
  static constexpr std::string_view WebGl = "-zullWebgl";
  static constexpr std::string_view LogFilter = "-logFilter";

  // Read by other code through these names only.
  static constexpr std::string_view BuildPath = "-zullBuildPath";
  static constexpr std::string_view StartSpawner = "-zullStartSpawner";
  static constexpr std::string_view DataMasterMachineIp = "-zullDataMasterMachineIp";
  static constexpr std::string_view DataMasterPort = "-zullDataMasterPort";
  static constexpr std::string_view ServerUsername = "-zullServerUsername";
  static constexpr std::string_view ServerPassword = "-zullServerPassword";
  static constexpr std::string_view AdminPassword = "-adminPassword";
  static constexpr std::string_view SupportedVersion = "-supportedVersion";
  static constexpr std::string_view SupportedVersionHash = "-supportedVersionHash";
  static constexpr std::string_view SupportedVersion2 = "-supportedVersion2";
  static constexpr std::string_view SupportedVersionHash2 = "-supportedVersionHash2";
  static constexpr std::string_view LoggingON = "-loggingON";
  static constexpr std::string_view AIdisabled = "-AIdisabled";

  // Options whose values are secrets: never logged or shown.
  static constexpr bool IsSecret(std::string_view name) {
    // Add a new secret option here too, or a warning about a malformed number would quote its
    // value. "-adminPassword" gives true, "-zullMasterPort" false.
    return name == ServerPassword || name == AdminPassword || name == DbConnectionString;
  }
};

}  // namespace Tessel::MasterServer
