#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace Tessel::Networking {

// Frames handed from one producing thread to one consuming thread, oldest first. The ring
// needs no lock; only while it is full do frames wait in a locked overflow, which the
// consumer empties after the ring so the order holds.
class FrameQueue {
 public:
  static constexpr std::size_t Capacity = 128;

  // Producer. True when the consumer may be idle and must be woken.
  bool Push(std::vector<uint8_t> frame) {
    if (overflowing_.load(std::memory_order_acquire)) {
      std::lock_guard<std::mutex> guard(overflowLock_);
      if (overflowing_.load(std::memory_order_relaxed)) {
        overflow_.push_back(std::move(frame));
        return Wake();
      }
    }
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == Capacity) {
      std::lock_guard<std::mutex> guard(overflowLock_);
      overflow_.push_back(std::move(frame));
      overflowing_.store(true, std::memory_order_release);
      return Wake();
    }
    slots_[tail % Capacity] = std::move(frame);
    tail_.store(tail + 1, std::memory_order_release);
    return Wake();
  }

  // Consumer: every frame queued so far, in order. Call it after each wake-up.
  template <class Each>
  void Drain(Each each) {
    wakePending_.store(false, std::memory_order_seq_cst);
    DrainRing(each);
    if (!overflowing_.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> guard(overflowLock_);
    DrainRing(each);  // the producer adds to the ring no more while it overflows
    for (auto& frame : overflow_) each(std::move(frame));
    overflow_.clear();
    overflowing_.store(false, std::memory_order_release);
  }

 private:
  bool Wake() { return !wakePending_.exchange(true, std::memory_order_seq_cst); }

  template <class Each>
  void DrainRing(Each& each) {
    std::size_t head = head_.load(std::memory_order_relaxed);
    const std::size_t tail = tail_.load(std::memory_order_acquire);
    for (; head != tail; ++head) {
      each(std::move(slots_[head % Capacity]));
      slots_[head % Capacity] = {};
      head_.store(head + 1, std::memory_order_release);
    }
  }

  std::array<std::vector<uint8_t>, Capacity> slots_;
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
  alignas(64) std::atomic<bool> wakePending_{false};
  std::atomic<bool> overflowing_{false};
  std::mutex overflowLock_;
  std::deque<std::vector<uint8_t>> overflow_;
};

}  // namespace Tessel::Networking
