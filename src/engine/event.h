#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A handler's place in an event, owned by one holder. Destroying (or resetting) it removes
// the handler. It holds the event's list only weakly, so it may outlive the event (statics
// torn down in any order).
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  // A copy (a component instantiated from a template) listens to nothing until it subscribes.
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) Reset();
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove();
  }
  explicit operator bool() const { return remove_ != nullptr; }

 private:
  template <class...>
  friend class Event;
  friend class Console;  // its log-message listeners are guarded by its own lock
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}

  std::function<void()> remove_;
};

// A list of handlers. Invoking works on a copy of the list, so handlers may add or remove
// handlers (a handler removed during the call is skipped, one added is first called next
// time). A handler's exception propagates to the raiser.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy starts with the same handlers in a list of its own: later changes on either side,
  // and the original's subscriptions, leave the other alone.
  Event(const Event& other) : state_(std::make_shared<State>(*other.state_)) {}
  Event& operator=(const Event& other) {
    if (this != &other) state_ = std::make_shared<State>(*other.state_);
    return *this;
  }

  // The handler stays until the returned subscription goes.
  [[nodiscard]] Subscription Add(Handler handler) {
    const std::uint64_t token = Insert(std::move(handler));
    return Subscription([weak = std::weak_ptr<State>(state_), token] {
      if (auto state = weak.lock()) state->Erase(token);
    });
  }

  // For a handler that lives as long as the event itself (the event's owner listening to
  // its own parts, or a test's local event).
  void AddPermanent(Handler handler) { Insert(std::move(handler)); }

  void Clear() { state_->entries.clear(); }
  std::size_t Count() const { return state_->entries.size(); }

  void Invoke(Args... args) const {
    std::shared_ptr<State> state = state_;  // a handler may destroy the event's owner
    std::vector<Entry> snapshot = state->entries;
    for (const Entry& e : snapshot) {
      if (!state->Contains(e.token)) continue;
      (*e.handler)(args...);
    }
  }

 private:
  struct Entry {
    std::uint64_t token;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Entry> entries;
    std::uint64_t lastToken = 0;

    bool Contains(std::uint64_t token) const {
      return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.token == token; });
    }
    void Erase(std::uint64_t token) {
      std::erase_if(entries, [&](const Entry& e) { return e.token == token; });
    }
  };

  std::uint64_t Insert(Handler handler) {
    const std::uint64_t token = ++state_->lastToken;
    state_->entries.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
