/*
 * Routes static log calls to one shared logger, turning standard exceptions into engine exceptions
 * first.
 */
#include "tessel/logging/logs.h"

#include "tessel/logging/log_manager.h"

namespace Tessel {
namespace {

Logging::VxLogger& GenericLogger() {
  // Looked up once, since each further lookup would attach another pooling handler.
  static Logging::VxLogger& logger = Logging::LogManager::GetLogger("Logs");
  return logger;
}

}  // namespace

void Logs::Error(const std::exception& e) { Log(Logging::LogLevel::Error, engine::Exception::From(e)); }

void Logs::Log(Logging::LogLevel level, const Logging::LogMessage& message) {
  GenericLogger().Log(level, message);
}

}  // namespace Tessel
