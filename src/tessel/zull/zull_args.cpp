/*
 * Turns a list of arguments into typed options: one constructor takes the list from the operating
 * system, the other from its caller, and both end in ReadOptions, which looks up each name and
 * stores the result. Lookups scan the kept list from the front, so they also work later for names
 * that have no field. A flag counts by its presence alone, while a text or number is the argument
 * right after its name.
 */
#include "tessel/zull/zull_args.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/console.h"

namespace Tessel::MasterServer {
namespace {

// The command line of this process, NUL-separated in /proc (Linux and Android).
std::vector<std::string> ProcessArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  // Reads to the end of the stream because files in /proc do not report a usable size. If the file
  // cannot be opened, the text and so the list are empty.
  std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> args;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.push_back(all.substr(start, end - start));
    // Steps over the NUL. For "a\0-x\0" the list is "a", "-x": the last NUL moves start to the end
    // and stops the loop, so no empty argument is added.
    start = end + 1;
  }
  return args;
}

}  // namespace

ZullArgs::ZullArgs() : ZullArgs(ProcessArguments()) {}

ZullArgs::ZullArgs(std::vector<std::string> args) : args_(std::move(args)) { ReadOptions(); }

void ZullArgs::ReadOptions() {
  startMaster_ = IsProvided(Names.StartMaster);
  masterPort_ = ExtractValueInt(Names.MasterPort, 5000);
  masterIp_ = ExtractValue(Names.MasterIp);
  machineIp_ = ExtractValue(Names.MachineIp);
  destroyUi_ = IsProvided(Names.DestroyUi);
  localAssetBundlePath_ = ExtractValue(Names.LocalAssetBundlePath);
  zone_ = ExtractValueInt(Names.Zone, -1);
  spawnId_ = ExtractValueInt(Names.SpawnId, -1);
  assignedPort_ = ExtractValueInt(Names.AssignedPort, -1);
  spawnCode_ = ExtractValue(Names.SpawnCode);
  executablePath_ = ExtractValue(Names.ExecutablePath);
  dontSpawnInBatchmode_ = IsProvided(Names.DontSpawnInBatchmode);
  maxProcesses_ = ExtractValueInt(Names.MaxProcesses, 0);
  loadScene_ = ExtractValueInt(Names.LoadScene, -1);
  createDB_ = IsProvided(Names.CreateDB);
  dbConnectionString_ = ExtractValue(Names.DbConnectionString);
  recordingModePlayer_ = ExtractValue(Names.RecordingMode);
  lobbyId_ = ExtractValueInt(Names.LobbyId, -1);
  webGl_ = IsProvided(Names.WebGl);
  logFilter_ = ExtractValue(Names.LogFilter);
}

bool ZullArgs::IsProvided(std::string_view argName) const {
  for (const std::string& arg : args_)
    if (arg == argName) return true;
  return false;
}

std::optional<std::string> ZullArgs::ExtractValue(std::string_view argName,
                                                  std::optional<std::string> defaultValue) const {
  for (size_t i = 0; i < args_.size(); ++i) {
    if (args_[i] != argName) continue;
    // The first occurrence decides, even if the name comes again later. The next argument is taken
    // as it stands, dash or not, so that "-zullZone -1" can give "-1".
    return i + 1 < args_.size() ? std::optional<std::string>(args_[i + 1]) : defaultValue;
  }
  return defaultValue;
}

int32_t ZullArgs::ExtractValueInt(std::string_view argName, int32_t defaultValue) const {
  std::optional<std::string> text = ExtractValue(argName);
  if (!text) return defaultValue;
  const char* begin = text->data();
  const char* end = begin + text->size();
  // from_chars accepts a minus sign but no plus sign, so "+5000" needs this step to read as 5000.
  if (begin != end && *begin == '+') ++begin;
  int32_t value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  // "50x" stops before the end and "3000000000" is out of range for 32 bits; both fall back to the
  // default.
  if (text->empty() || error != std::errc() || stop != end) {
    std::string shown = ZullArgNames::IsSecret(argName) ? "(value hidden)" : "\"" + *text + "\"";
    engine::Console::Warning(std::string(argName) + ": " + shown + " is not a whole number; using " +
                             std::to_string(defaultValue));
    return defaultValue;
  }
  return value;
}

}  // namespace Tessel::MasterServer
