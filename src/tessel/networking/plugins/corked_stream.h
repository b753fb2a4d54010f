#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tessel::Networking {

// A write-gathering layer under a WebSocket stream: every write completes at once into a
// buffer. While corked (a batch of messages is being written) the bytes wait; otherwise,
// and at Uncork, they go out in one write of the layer below, and whatever is written
// while that write is under way goes out together after it. Reads pass through. Closing
// waits until the gathered bytes are out, so a close frame is never lost to the teardown.
// Bytes read ahead by someone else (the HTTP request's reader) can be given back, and are
// read again before anything from the layer below.
template <class Next>
class CorkedStream {
 public:
  using next_layer_type = Next;
  using executor_type = typename Next::executor_type;

  template <class... Args>
  explicit CorkedStream(Args&&... args)
      : next_(std::forward<Args>(args)...), state_(std::make_shared<State>()) {
    state_->next = &next_;
  }
  ~CorkedStream() { state_->next = nullptr; }  // a flush still queued finds nothing to write to
  CorkedStream(const CorkedStream&) = delete;
  CorkedStream& operator=(const CorkedStream&) = delete;

  Next& next_layer() { return next_; }
  const Next& next_layer() const { return next_; }
  executor_type get_executor() noexcept { return next_.get_executor(); }

  // Bytes written but not yet handed to the kernel.
  std::size_t Unsent() const { return state_->pending.size() + state_->inFlight.size(); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (unread_.empty()) return next_.async_read_some(buffers, std::forward<Handler>(handler));
    const std::size_t size = boost::asio::buffer_copy(buffers, boost::asio::buffer(unread_));
    unread_.erase(unread_.begin(), unread_.begin() + static_cast<std::ptrdiff_t>(size));
    boost::asio::post(get_executor(), boost::beast::bind_front_handler(std::forward<Handler>(handler),
                                                                       boost::beast::error_code{}, size));
  }

  template <class Buffers>
  void Unread(const Buffers& buffers) {
    const std::size_t at = unread_.size();
    unread_.resize(at + boost::asio::buffer_size(buffers));
    boost::asio::buffer_copy(boost::asio::buffer(unread_.data() + at, unread_.size() - at), buffers);
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    State& s = *state_;
    const std::size_t size = boost::asio::buffer_size(buffers);
    if (s.failed) {
      boost::asio::post(get_executor(),
                        boost::beast::bind_front_handler(std::forward<Handler>(handler), s.failed, 0));
      return;
    }
    Gather(buffers);
    boost::asio::post(get_executor(), boost::beast::bind_front_handler(std::forward<Handler>(handler),
                                                                       boost::beast::error_code{}, size));
    if (!s.corked) Flush(state_);
  }

  // Bytes that are whole frames already, gathered like any write but without a completion
  // to wait for. Lost once the writing has failed.
  template <class Buffers>
  void WriteFramed(const Buffers& buffers) {
    if (state_->failed) return;
    Gather(buffers);
    if (!state_->corked) Flush(state_);
  }

  void Cork() { state_->corked = true; }
  void Uncork() {
    state_->corked = false;
    Flush(state_);
  }

  // Runs `then` once every gathered byte has been written (or the writing has failed).
  void AfterFlush(std::function<void()> then) {
    if (Unsent() == 0 || state_->failed) return then();
    state_->afterFlush.push_back(std::move(then));
  }

 private:
  struct State {
    Next* next = nullptr;
    std::vector<uint8_t> pending;
    std::vector<uint8_t> inFlight;
    bool writing = false;
    bool corked = false;
    boost::beast::error_code failed;
    std::vector<std::function<void()>> afterFlush;
  };

  template <class Buffers>
  void Gather(const Buffers& buffers) {
    auto& pending = state_->pending;
    for (auto it = boost::asio::buffer_sequence_begin(buffers);
         it != boost::asio::buffer_sequence_end(buffers); ++it) {
      const boost::asio::const_buffer buffer(*it);
      const auto* bytes = static_cast<const uint8_t*>(buffer.data());
      pending.insert(pending.end(), bytes, bytes + buffer.size());
    }
  }

  static void Flush(const std::shared_ptr<State>& state) {
    State& s = *state;
    if (s.writing || s.corked || !s.next) return;
    if (s.pending.empty() || s.failed) {
      auto waiting = std::move(s.afterFlush);
      s.afterFlush.clear();
      for (auto& then : waiting) then();
      return;
    }
    s.inFlight.swap(s.pending);
    s.pending.clear();
    s.writing = true;
    WriteInFlight(state, 0);
  }

  static void WriteInFlight(const std::shared_ptr<State>& state, std::size_t done) {
    State& s = *state;
    s.next->async_write_some(boost::asio::buffer(s.inFlight.data() + done, s.inFlight.size() - done),
                             [state, done](boost::beast::error_code ec, std::size_t written) {
                               State& st = *state;
                               if (!ec && st.next && done + written < st.inFlight.size()) {
                                 return WriteInFlight(state, done + written);
                               }
                               st.writing = false;
                               st.inFlight.clear();
                               if (ec) st.failed = ec;
                               if (!st.next) return;
                               Flush(state);
                             });
  }

  Next next_;
  std::shared_ptr<State> state_;
  std::vector<uint8_t> unread_;
};

template <class Next>
void teardown(boost::beast::role_type role, CorkedStream<Next>& stream, boost::beast::error_code& ec) {
  using boost::beast::websocket::teardown;
  teardown(role, stream.next_layer(), ec);
}

template <class Next, class Handler>
void async_teardown(boost::beast::role_type role, CorkedStream<Next>& stream, Handler&& handler) {
  auto shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler));
  stream.AfterFlush([role, &stream, shared] {
    using boost::beast::websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::move(*shared));
  });
}

}  // namespace Tessel::Networking
