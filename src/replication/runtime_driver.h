#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "replication/runtime.h"

namespace replication {

// Steps a replication runtime from the engine's fixed frames (1/30 s), on the main thread.
class RuntimeDriver : public engine::Behaviour {
 public:
  void SetRuntime(std::shared_ptr<Runtime> runtime) { runtime_ = std::move(runtime); }
  const std::shared_ptr<Runtime>& GetRuntime() const { return runtime_; }

 protected:
  void FixedUpdate() override {
    if (runtime_) {
      runtime_->Step();
    }
  }

 private:
  std::shared_ptr<Runtime> runtime_;
};

}  // namespace replication
