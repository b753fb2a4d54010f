#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers with subscription tokens. Invoking works on a copy of the list, so
// handlers may add or remove handlers (a handler removed during the call is skipped, one
// added is first called next time). A handler's exception propagates to the raiser.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) {
    Token token = ++lastToken_;
    handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  bool Remove(Token token) {
    auto it =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.token == token; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
  }

  void Clear() { handlers_.clear(); }
  std::size_t Count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) {
      if (!Contains(e.token)) continue;
      (*e.handler)(args...);
    }
  }

 private:
  struct Entry {
    Token token;
    std::shared_ptr<Handler> handler;
  };

  bool Contains(Token token) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.token == token; });
  }

  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
};

}  // namespace engine
