#pragma once

#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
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
//
// Once shared, one other thread may write whole frames through WriteShared: straight to
// the socket while nothing of the layer's waits or is being written and something was
// read since its last such write (an answer: the other side waits for this thread);
// else gathered behind what waits, and a burst of frames leaves in one write of the
// layer's thread, woken once. The layer's lock orders the two: the layer's own writes
// start only under it, and the socket is closed only after Unshare (or a close frame, or
// a failed write) has ended the sharing under it, so the other thread never writes to a
// closed descriptor.
template <class Next>
class CorkedStream {
 public:
  using next_layer_type = Next;
  using executor_type = typename Next::executor_type;

  struct State {
    std::mutex lock;  // everything below but `next` and `inFlight`
    Next* next = nullptr;
    std::vector<uint8_t> pending;
    std::vector<uint8_t> inFlight;  // the layer's thread's while `writing`
    bool writing = false;
    bool corked = false;
    boost::beast::error_code failed;
    std::vector<std::function<void()>> afterFlush;
    int shared = -1;                // the descriptor the other thread may write to, while shared
    bool sealed = false;            // a close frame is written: nothing may follow it
    bool wakeAsked = false;         // the other thread asked the layer's thread to write what waits
    std::atomic<bool> heard{true};  // read since the other thread's last own write
  };

  // What became of the other thread's frame.
  struct SharedWrite {
    bool taken = false;      // written or gathered; else the layer is not shared
    bool wake = false;       // bytes wait that only Uncork, on the layer's thread, writes: call it
    std::size_t unsent = 0;  // bytes gathered and not yet handed to the kernel
  };

  template <class... Args>
  explicit CorkedStream(Args&&... args)
      : next_(std::forward<Args>(args)...), state_(std::make_shared<State>()) {
    state_->next = &next_;
  }
  ~CorkedStream() {  // a flush still queued finds nothing to write to
    Unshare();
    state_->next = nullptr;
  }
  CorkedStream(const CorkedStream&) = delete;
  CorkedStream& operator=(const CorkedStream&) = delete;

  Next& next_layer() { return next_; }
  const Next& next_layer() const { return next_; }
  executor_type get_executor() noexcept { return next_.get_executor(); }

  // What the other thread holds to write through the layer.
  const std::shared_ptr<State>& Shared() const { return state_; }

  // Bytes written but not yet handed to the kernel.
  std::size_t Unsent() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return UnsentLocked(*state_);
  }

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

  // The library's writes: each is one whole frame (or the handshake's HTTP).
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    State& s = *state_;
    const std::size_t size = boost::asio::buffer_size(buffers);
    boost::beast::error_code failed;
    {
      std::lock_guard<std::mutex> guard(s.lock);
      failed = s.failed;
      if (!failed) {
        const std::size_t at = s.pending.size();
        Gather(s, buffers);
        if (s.pending.size() > at && s.pending[at] == kCloseFrame) {
          s.sealed = true;
          s.shared = -1;
        }
      }
    }
    if (failed) {
      boost::asio::post(get_executor(),
                        boost::beast::bind_front_handler(std::forward<Handler>(handler), failed, 0));
      return;
    }
    boost::asio::post(get_executor(), boost::beast::bind_front_handler(std::forward<Handler>(handler),
                                                                       boost::beast::error_code{}, size));
    Flush(state_);
  }

  // Bytes that are whole frames already, gathered like any write but without a completion
  // to wait for. Lost once the writing has failed or a close frame is written.
  template <class Buffers>
  void WriteFramed(const Buffers& buffers) {
    {
      std::lock_guard<std::mutex> guard(state_->lock);
      if (state_->failed || state_->sealed) return;
      Gather(*state_, buffers);
    }
    Flush(state_);
  }

  // The layer's thread: from now on the other thread writes to `descriptor` itself. `first`
  // runs under the lock and is given a function that gathers whole frames, so frames the
  // other thread queued before go ahead of its next one.
  template <class First>
  void Share(int descriptor, First first) {
    {
      std::lock_guard<std::mutex> guard(state_->lock);
      if (!state_->sealed) first([this](const auto& buffers) { Gather(*state_, buffers); });
      if (!state_->failed && !state_->sealed) state_->shared = descriptor;
    }
    Flush(state_);
  }
  // The layer's thread: a message was read.
  void Heard() { state_->heard.store(true, std::memory_order_relaxed); }
  // The layer's thread, before the socket closes.
  void Unshare() {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->shared = -1;
  }

  // The other thread: one whole frame in up to three pieces. When the layer is not shared
  // (not yet, or no more), `otherwise` runs under the lock instead, so that frames queued
  // another way keep their place.
  template <class Otherwise>
  static SharedWrite WriteShared(State& s, std::span<const boost::asio::const_buffer> buffers,
                                 Otherwise otherwise) {
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.shared < 0) {
      otherwise();
      return {};
    }
    std::size_t skip = 0;
    if (!s.writing && !s.corked && s.pending.empty() && s.heard.exchange(false, std::memory_order_relaxed)) {
      std::array<iovec, 3> pieces{};
      std::size_t total = 0;
      for (std::size_t i = 0; i < buffers.size() && i < pieces.size(); ++i) {
        pieces[i] = {const_cast<void*>(buffers[i].data()), buffers[i].size()};
        total += buffers[i].size();
      }
      msghdr message{};
      message.msg_iov = pieces.data();
      message.msg_iovlen = std::min(buffers.size(), pieces.size());
      const ssize_t written = ::sendmsg(s.shared, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (written >= 0 && static_cast<std::size_t>(written) == total) return {true, false, 0};
      // A full socket buffer or an error: the layer's thread writes the rest and reports
      // what went wrong.
      skip = written > 0 ? static_cast<std::size_t>(written) : 0;
    }
    Gather(s, buffers, skip);
    // What waits is written after the write under way, or at Uncork, or by a wake-up.
    const bool wake = !s.writing && !s.corked && !s.wakeAsked;
    s.wakeAsked = s.wakeAsked || wake;
    return {true, wake, UnsentLocked(s)};
  }

  void Cork() {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->corked = true;
  }
  // Also the wake-up that WriteShared asks for.
  void Uncork() {
    {
      std::lock_guard<std::mutex> guard(state_->lock);
      state_->corked = false;
    }
    Flush(state_);
  }

  // Runs `then` once every gathered byte has been written (or the writing has failed).
  void AfterFlush(std::function<void()> then) {
    {
      std::lock_guard<std::mutex> guard(state_->lock);
      if (UnsentLocked(*state_) != 0 && !state_->failed) {
        state_->afterFlush.push_back(std::move(then));
        return;
      }
    }
    then();
  }

 private:
  static constexpr uint8_t kCloseFrame = 0x88;  // the final frame, close

  static std::size_t UnsentLocked(const State& s) { return s.pending.size() + s.inFlight.size(); }

  // Under the lock; the first `skip` bytes are left out.
  template <class Buffers>
  static void Gather(State& s, const Buffers& buffers, std::size_t skip = 0) {
    for (auto it = boost::asio::buffer_sequence_begin(buffers);
         it != boost::asio::buffer_sequence_end(buffers); ++it) {
      const boost::asio::const_buffer buffer(*it);
      const std::size_t left = std::min(skip, buffer.size());
      skip -= left;
      const auto* bytes = static_cast<const uint8_t*>(buffer.data());
      s.pending.insert(s.pending.end(), bytes + left, bytes + buffer.size());
    }
  }

  static void Flush(const std::shared_ptr<State>& state) {
    State& s = *state;
    std::unique_lock<std::mutex> guard(s.lock);
    if (s.writing || s.corked || !s.next) return;
    s.wakeAsked = false;
    if (s.pending.empty() || s.failed) {
      auto waiting = std::move(s.afterFlush);
      s.afterFlush.clear();
      guard.unlock();
      for (auto& then : waiting) then();
      return;
    }
    s.inFlight.swap(s.pending);
    s.pending.clear();
    s.writing = true;
    guard.unlock();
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
                               {
                                 std::lock_guard<std::mutex> guard(st.lock);
                                 st.writing = false;
                                 st.inFlight.clear();
                                 if (ec) {
                                   st.failed = ec;
                                   st.shared = -1;
                                 }
                               }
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
  stream.Unshare();
  teardown(role, stream.next_layer(), ec);
}

template <class Next, class Handler>
void async_teardown(boost::beast::role_type role, CorkedStream<Next>& stream, Handler&& handler) {
  auto shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler));
  stream.AfterFlush([role, &stream, shared] {
    using boost::beast::websocket::async_teardown;
    stream.Unshare();
    async_teardown(role, stream.next_layer(), std::move(*shared));
  });
}

}  // namespace Tessel::Networking
