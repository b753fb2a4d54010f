/*
 * Starts the registered modules 0.3 s of real time apart, without waiting for one to finish, and
 * raises OnModulesLoaded once the number of done calls reaches the size of the list.
 */
#include "game/network/master_server_generic/module_loader.h"

#include "base/slog/log.h"

namespace Vellgard {

void ModuleLoader::LoadAllModules() {
  Log::Info("Loading " + std::to_string(ModulesToLoad.size()) + " modules");
  if (ModulesToLoad.empty()) {
    Log::Info("No modules to load.");
    OnModulesLoaded.Invoke();
    return;
  }
  StartTask(LoadModules());
}

engine::Task ModuleLoader::LoadModules() {
  engine::Ref<ModuleLoader> self(this);
  // A copy, so a module that changes the static list cannot invalidate this loop.
  const auto modules = ModulesToLoad;
  for (const auto& module : modules) {
    module([self] {
      if (auto* loader = self.Get()) loader->OnModuleLoaded();
    });
    co_await engine::WaitSecondsRealtime{0.3};
  }
}

void ModuleLoader::OnModuleLoaded() {
  ++loadedModules;
  if (loadedModules < static_cast<int>(ModulesToLoad.size())) return;
  Log::Info("<color=green>All data modules loaded</color>");
  // Reset before the event, so a subscriber can start another load from zero.
  loadedModules = 0;
  OnModulesLoaded.Invoke();
}

}  // namespace Vellgard
