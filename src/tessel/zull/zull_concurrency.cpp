/*
 * Runs one kind of action inline, so the caller waits for it, and passes the other on to the timer
 * class.
 */
#include "tessel/zull/zull_concurrency.h"

#include "tessel/networking/b_timer.h"

namespace Tessel::MasterServer {

void ZullConcurrency::RunOnThreadPool(const std::function<void()>& action) const { action(); }

void ZullConcurrency::RunOnMainThread(std::function<void()> action) const {
  Networking::BTimer::ExecuteOnMainThread(std::move(action));
}

}  // namespace Tessel::MasterServer
