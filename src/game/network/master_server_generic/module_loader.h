#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/task.h"
#include "game/system/singleton.h"

namespace Vellgard {

// Runs data modules one after another; nothing in the client adds a module.
class ModuleLoader : public Singleton<ModuleLoader> {
 public:
  using Module = std::function<void(std::function<void()> done)>;

  static inline std::vector<Module> ModulesToLoad;
  static inline engine::Event<> OnModulesLoaded;
  static inline int loadedModules = 0;

  void LoadAllModules();
  void OnModuleLoaded();

 private:
  engine::Task LoadModules();
};

}  // namespace Vellgard
