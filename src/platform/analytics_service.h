#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One named parameter of an analytics event: a 64-bit integer or a text.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, std::string> value;
};

// The analytics and crash-report service.
class IAnalyticsService {
 public:
  // Status 0 means every dependency is available.
  using DependencyCallback = std::function<void(int status)>;

  virtual ~IAnalyticsService() = default;
  // Checks (and where it can, fixes) its dependencies; answers on a thread of its own.
  virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
  // The default application instance's name, once the dependencies are resolved.
  virtual std::string DefaultInstance() const = 0;
  virtual void SetReportUncaughtExceptionsAsFatal(bool on) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
