/*
 * Looks up the target's id once at registration, so passing an accepted entry on needs no search
 * by name.
 */
#include "base/slog/lep_filter_base.h"

#include "base/slog/logger.h"

namespace Vellgard {

void LEP_FilterBase::Init(Logger& logger) {
  DoInit(logger);
  passToProcessorId_ = logger.GetProcessorId(passToProcessorName_, true);
}

void LEP_FilterBase::Process(Logger& logger, LogEntry& entry) {
  if (ProcessIt(logger, entry)) logger.Pass(passToProcessorId_, entry);
}

}  // namespace Vellgard
