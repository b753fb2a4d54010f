#pragma once

#include <cstdint>

#include "replication/replicated_root.h"

namespace replication {

// One frame's command of a controlled entity: input filled by the controller, result
// written by whoever executes it (the server's result corrects the controller).
class Command : public ReplicatedRoot {
 public:
  const CommandDescriptor& CommandMeta() const { return static_cast<const CommandDescriptor&>(Meta()); }

  // Set by the layer when the command is queued.
  uint32_t Sequence() const { return sequence_; }
  int32_t ServerFrame() const { return serverFrame_; }
  // Whether the command runs for the first time (false on replays and corrections).
  bool IsFirstExecution() const { return firstExecution_; }
  // Whether the server's result has been written into this command.
  bool HasServerResult() const { return hasServerResult_; }

  void SetQueued(uint32_t sequence, int32_t serverFrame) {
    sequence_ = sequence;
    serverFrame_ = serverFrame;
  }
  void SetFirstExecution(bool first) { firstExecution_ = first; }
  void SetHasServerResult(bool has) { hasServerResult_ = has; }
  void ResetInstance() override {
    ReplicatedRoot::ResetInstance();
    sequence_ = 0;
    serverFrame_ = 0;
    firstExecution_ = false;
    hasServerResult_ = false;
  }

 protected:
  explicit Command(const CommandDescriptor& meta) : ReplicatedRoot(meta, StorageKind::Command) {}

 private:
  uint32_t sequence_ = 0;
  int32_t serverFrame_ = 0;
  bool firstExecution_ = false;
  bool hasServerResult_ = false;
};

}  // namespace replication
