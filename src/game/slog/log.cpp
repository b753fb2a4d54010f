/*
 * Supplies the process-wide log: one instance, built on first use and shared by every caller.
 */
#include "game/slog/log.h"

#include "game/slog/log_it.h"

namespace Vellgard {

ILog& Log::INSTANCE() {
  static Vellgard::LogIt instance;
  return instance;
}

}  // namespace Vellgard
