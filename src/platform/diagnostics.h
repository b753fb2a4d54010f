#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Where the platform services report their problems. The layer links nothing of the game, so
// the game installs a hook that forwards to its log; until then lines go to stderr.
// Thread-safe, though the services only report from the thread that called them.
class Diagnostics {
 public:
  enum class Level { Error, Info };
  using Hook = std::function<void(Level level, std::string_view text)>;

  static void Error(std::string_view text);
  static void Info(std::string_view text);

  // Replaces the hook (an empty hook restores stderr) and returns the previous one.
  static Hook SetHook(Hook hook);
};

}  // namespace platform
