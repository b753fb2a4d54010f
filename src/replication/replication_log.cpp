/*
 * Passes the layer's warnings and errors to the engine console, both tagged with the same context.
 */
#include "replication/replication_log.h"

#include "engine/console.h"

namespace replication {

namespace {
constexpr std::string_view kContext = "replication";
}

void ReplicationLog::Warn(std::string_view text) { engine::Console::Warning(text, kContext); }
void ReplicationLog::Error(std::string_view text) { engine::Console::Error(text, kContext); }

}  // namespace replication
