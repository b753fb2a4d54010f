/*
 * Answers the dependency check from a worker thread and keeps logged events in memory behind a
 * mutex. At most one checker thread is held at a time, and the destructor waits for it.
 */
#include "platform/analytics_service_desktop.h"

#include "platform/diagnostics.h"

namespace platform {

DesktopAnalyticsService::~DesktopAnalyticsService() { Join(); }

void DesktopAnalyticsService::CheckAndFixDependenciesAsync(DependencyCallback done) {
  // Assigning to a std::thread that is still joinable ends the program, so an earlier check is
  // finished first.
  Join();
  checker_ = std::thread([status = status_, done = std::move(done)] { done(status); });
}

void DesktopAnalyticsService::Join() {
  if (!checker_.joinable()) return;
  // The last owner may let go on the checker's own thread, which cannot wait for itself.
  if (checker_.get_id() == std::this_thread::get_id())
    checker_.detach();
  else
    checker_.join();
}

void DesktopAnalyticsService::LogEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
  std::string line = "analytics: " + name;
  for (const AnalyticsParameter& p : parameters) {
    line += " " + p.name + "=";
    if (const auto* number = std::get_if<std::int64_t>(&p.value))
      line += std::to_string(*number);
    else
      line += std::get<std::string>(p.value);
  }
  Diagnostics::Info(line);
  std::lock_guard<std::mutex> guard(mutex_);
  events_.push_back({name, parameters});
}

std::vector<DesktopAnalyticsService::Event> DesktopAnalyticsService::Events() const {
  // Returns a copy made under the lock, so callers can read it while other threads log.
  std::lock_guard<std::mutex> guard(mutex_);
  return events_;
}

}  // namespace platform
