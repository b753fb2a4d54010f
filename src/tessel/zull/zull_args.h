/*
 * Keeps the options as plain fields that the constructors fill and that are then read and changed
 * through accessors. A setter changes its field only and leaves the argument list alone: after
 * SetMasterPort(6000) the getter gives 6000, while ExtractValueInt still gives the number from the
 * command line. Nothing is locked, so code that sets options while another thread reads them must
 * synchronise by itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tessel/zull/zull_arg_names.h"

namespace Tessel::MasterServer {

// The package's command-line options, read once when made. Texts are missing when the
// name is absent or is the last argument; numbers then keep their default.
class ZullArgs {
 public:
  // The process's own command line (the program first); empty when the platform gives none.
  ZullArgs();
  // Every position is compared with the option names, so the list may come with or without a
  // program name at its front.
  explicit ZullArgs(std::vector<std::string> args);

  // True if some argument equals the name exactly. What follows is not looked at: "-createDB
  // false" still counts as provided.
  bool IsProvided(std::string_view argName) const;
  // An absent name and a name in last place both give defaultValue; IsProvided tells the two cases
  // apart.
  std::optional<std::string> ExtractValue(std::string_view argName,
                                          std::optional<std::string> defaultValue = std::nullopt) const;
  // A value that is not a 32-bit decimal integer keeps the default, with a warning.
  int32_t ExtractValueInt(std::string_view argName, int32_t defaultValue) const;

  // Has no data of its own; it lets callers write args.Names.Zone for the static constants.
  ZullArgNames Names;

  bool StartMaster() const { return startMaster_; }
  void SetStartMaster(bool value) { startMaster_ = value; }
  int32_t MasterPort() const { return masterPort_; }
  void SetMasterPort(int32_t value) { masterPort_ = value; }
  int32_t Zone() const { return zone_; }
  void SetZone(int32_t value) { zone_ = value; }
  // The text getters return references into this object, so a later set changes what the caller
  // sees. Copy the value if it must stay as it was.
  const std::optional<std::string>& MasterIp() const { return masterIp_; }
  void SetMasterIp(std::optional<std::string> value) { masterIp_ = std::move(value); }
  const std::optional<std::string>& MachineIp() const { return machineIp_; }
  void SetMachineIp(std::optional<std::string> value) { machineIp_ = std::move(value); }
  const std::optional<std::string>& LogFilter() const { return logFilter_; }
  void SetLogFilter(std::optional<std::string> value) { logFilter_ = std::move(value); }
  const std::optional<std::string>& LocalAssetBundlePath() const { return localAssetBundlePath_; }
  void SetLocalAssetBundlePath(std::optional<std::string> value) { localAssetBundlePath_ = std::move(value); }
  bool DestroyUi() const { return destroyUi_; }
  void SetDestroyUi(bool value) { destroyUi_ = value; }
  int32_t SpawnId() const { return spawnId_; }
  void SetSpawnId(int32_t value) { spawnId_ = value; }
  int32_t AssignedPort() const { return assignedPort_; }
  void SetAssignedPort(int32_t value) { assignedPort_ = value; }
  const std::optional<std::string>& SpawnCode() const { return spawnCode_; }
  void SetSpawnCode(std::optional<std::string> value) { spawnCode_ = std::move(value); }
  const std::optional<std::string>& ExecutablePath() const { return executablePath_; }
  void SetExecutablePath(std::optional<std::string> value) { executablePath_ = std::move(value); }
  bool DontSpawnInBatchmode() const { return dontSpawnInBatchmode_; }
  void SetDontSpawnInBatchmode(bool value) { dontSpawnInBatchmode_ = value; }
  int32_t MaxProcesses() const { return maxProcesses_; }
  void SetMaxProcesses(int32_t value) { maxProcesses_ = value; }
  int32_t LoadScene() const { return loadScene_; }
  void SetLoadScene(int32_t value) { loadScene_ = value; }
  // A secret: never log or show it.
  const std::optional<std::string>& DbConnectionString() const { return dbConnectionString_; }
  void SetDbConnectionString(std::optional<std::string> value) { dbConnectionString_ = std::move(value); }
  int32_t LobbyId() const { return lobbyId_; }
  void SetLobbyId(int32_t value) { lobbyId_ = value; }
  bool WebGl() const { return webGl_; }
  void SetWebGl(bool value) { webGl_ = value; }
  bool CreateDB() const { return createDB_; }
  void SetCreateDB(bool value) { createDB_ = value; }
  const std::optional<std::string>& RecordingModePlayer() const { return recordingModePlayer_; }
  void SetRecordingModePlayer(std::optional<std::string> value) { recordingModePlayer_ = std::move(value); }

 private:
  // Runs in the constructor body, after args_ has been filled, since every lookup scans that list.
  void ReadOptions();

  // Kept after ReadOptions because the public lookups scan it on each call.
  std::vector<std::string> args_;
  bool startMaster_ = false;
  // ReadOptions passes the same default again and overwrites this one, so a change of default must
  // be made there as well.
  int32_t masterPort_ = 5000;
  int32_t zone_ = -1;
  // An empty argument after the name is a present, empty text and differs from a missing value.
  std::optional<std::string> masterIp_;
  std::optional<std::string> machineIp_;
  std::optional<std::string> logFilter_;
  std::optional<std::string> localAssetBundlePath_;
  bool destroyUi_ = false;
  // An absent or malformed number leaves -1 here, which keeps 0 distinguishable as a value that
  // was really given.
  int32_t spawnId_ = -1;
  int32_t assignedPort_ = -1;
  std::optional<std::string> spawnCode_;
  std::optional<std::string> executablePath_;
  bool dontSpawnInBatchmode_ = false;
  // Absence leaves 0, so this field alone cannot tell a missing option from "-zullMaxProcesses 0".
  int32_t maxProcesses_ = 0;
  int32_t loadScene_ = -1;
  std::optional<std::string> dbConnectionString_;
  int32_t lobbyId_ = -1;
  bool webGl_ = false;
  bool createDB_ = false;
  std::optional<std::string> recordingModePlayer_;
};

}  // namespace Tessel::MasterServer
