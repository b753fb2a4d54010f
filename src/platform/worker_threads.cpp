#include "platform/worker_threads.h"

namespace platform {

WorkerThreads::~WorkerThreads() {
  for (Job& job : jobs_) job.thread.request_stop();
  jobs_.clear();
}

void WorkerThreads::Start(std::function<void(std::stop_token)> job) {
  // Finished jobs are only joined here, so the list stays as long as the jobs in flight.
  jobs_.remove_if([](const Job& j) { return j.done->load(std::memory_order_acquire); });
  auto done = std::make_shared<std::atomic<bool>>(false);
  jobs_.push_back(Job{done, std::jthread([done, job = std::move(job)](std::stop_token stop) {
                        job(stop);
                        done->store(true, std::memory_order_release);
                      })});
}

}  // namespace platform
