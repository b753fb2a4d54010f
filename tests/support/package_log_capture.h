#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/exception.h"
#include "tessel/logging/log_manager.h"
#include "tessel/logging/logs.h"

namespace support {

// The package log's lines added while it lives. The package keeps its messages in a pool of
// the latest 100 and shows none, so the start is marked in the pool itself rather than counted.
class PackageLogCapture {
 public:
  PackageLogCapture() : marker_("package log capture " + std::to_string(++captures_)) {
    Tessel::Logs::Log(Tessel::Logging::LogLevel::Error, marker_);
  }
  PackageLogCapture(const PackageLogCapture&) = delete;
  PackageLogCapture& operator=(const PackageLogCapture&) = delete;

  // Texts and exception messages since construction (all the pool holds once the mark has
  // been pushed out).
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : Tessel::Logging::LogManager::PooledLogs()) {
      if (auto* text = std::get_if<std::string>(&entry.Message)) {
        if (*text == marker_) {
          lines.clear();
          continue;
        }
        lines.push_back(*text);
      } else if (auto* e = std::get_if<std::shared_ptr<const engine::Exception>>(&entry.Message)) {
        lines.push_back((*e)->Message());
      }
    }
    return lines;
  }
  // The latest line, "" when there is none.
  std::string Last() const {
    auto lines = Lines();
    return lines.empty() ? std::string() : lines.back();
  }

 private:
  static inline std::atomic<int> captures_{0};
  std::string marker_;
};

}  // namespace support
