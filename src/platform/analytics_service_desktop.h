#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics_service.h"

namespace platform {

// The desktop stand-in of the analytics service: the dependency check answers with a chosen
// status from a thread of its own, events are written to the console and kept for reading.
class DesktopAnalyticsService final : public IAnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };

  explicit DesktopAnalyticsService(int dependencyStatus = 0) : status_(dependencyStatus) {}
  ~DesktopAnalyticsService() override;

  void CheckAndFixDependenciesAsync(DependencyCallback done) override;
  std::string DefaultInstance() const override { return "[DEFAULT]"; }
  void SetReportUncaughtExceptionsAsFatal(bool on) override { fatalCrashes_ = on; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  // Waits until the dependency check has answered.
  void Join();
  bool ReportsUncaughtAsFatal() const { return fatalCrashes_; }
  std::vector<Event> Events() const;

 private:
  int status_;
  std::thread checker_;
  std::atomic<bool> fatalCrashes_{false};
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace platform
