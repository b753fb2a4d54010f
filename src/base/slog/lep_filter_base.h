#pragma once

#include <string>

#include "base/slog/i_log_entry_processor.h"

namespace Vellgard {

// A processor that passes the entries it accepts on to another one, named at
// construction and resolved by name when registered (the target may come later).
class LEP_FilterBase : public ILogEntryProcessor {
 public:
  explicit LEP_FilterBase(std::string passToProcessorName = "next")
      : passToProcessorName_(std::move(passToProcessorName)) {}

  void Init(Logger& logger) override;
  void Process(Logger& logger, LogEntry& entry) final;

  const std::string& passToProcessorName() const { return passToProcessorName_; }
  int passToProcessorId() const { return passToProcessorId_; }

 protected:
  virtual void DoInit(Logger& logger) = 0;
  virtual bool ProcessIt(Logger& logger, const LogEntry& entry) = 0;

 private:
  std::string passToProcessorName_;
  int passToProcessorId_ = -1;
};

}  // namespace Vellgard
