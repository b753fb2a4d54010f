#include "base/slog/log.h"

#include "base/slog/log_it.h"

namespace Vellgard {

ILog& Log::INSTANCE() {
  // Never destroyed: transport threads may still log while the program exits.
  static auto* instance = new Vellgard::LogIt();
  return *instance;
}

}  // namespace Vellgard
