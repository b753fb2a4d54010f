/*
 * Each call hands its text to the Log front at the same level and keeps no state here.
 */
#include "base/slog/replication_log.h"

#include "base/slog/log.h"

namespace Vellgard {

void ReplicationLog::Info(std::string_view text) { Log::Info(text, LogCategory::NETWORK_GS); }
void ReplicationLog::Warn(std::string_view text) { Log::Warn(text, LogCategory::NETWORK_GS); }
void ReplicationLog::Error(std::string_view text) { Log::Error(text, LogCategory::NETWORK_GS); }

}  // namespace Vellgard
