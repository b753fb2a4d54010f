#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace platform {

// The callbacks of requests in flight, kept on the main thread: a worker only ever holds the
// request's id and its result, so nothing the game handed over is touched or destroyed off
// the main thread. A result that arrives after the owner is gone is dropped.
template <typename Result>
class PendingCallbacks {
 public:
  using Callback = std::function<void(const Result&)>;
  // What a worker calls with the result: it gives back the function to post to the main thread.
  using Deliverer = std::function<std::function<void()>(Result)>;

  // Main thread: keeps the callback until its result is delivered.
  Deliverer Add(Callback callback) {
    std::uint64_t id = nextId_++;
    table_->emplace(id, std::move(callback));
    return [weak = std::weak_ptr<Table>(table_), id](Result result) -> std::function<void()> {
      return [weak, id, result = std::move(result)] {
        std::shared_ptr<Table> table = weak.lock();
        if (!table) return;
        auto found = table->find(id);
        if (found == table->end()) return;
        Callback callback = std::move(found->second);
        table->erase(found);
        callback(result);
      };
    };
  }

 private:
  using Table = std::unordered_map<std::uint64_t, Callback>;
  std::shared_ptr<Table> table_ = std::make_shared<Table>();
  std::uint64_t nextId_ = 1;
};

}  // namespace platform
