// Asio uses atomic_thread_fence, which GCC warns about under ThreadSanitizer.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "tessel/networking/plugins/web_socket.h"

#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/exception.h"
#include "platform/ping.h"
#include "tessel/logging/logs.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/frame_queue.h"
#include "tessel/networking/plugins/corked_stream.h"
#include "tessel/networking/plugins/ws_client_framer.h"

namespace Tessel::Networking {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// What the connection's thread and the main thread share, and the connection itself.
// The thread holds it alive until its last operation has ended, so the wrapper never
// waits for it. Received frames cross to the main thread in a queue of one producer; sent
// frames are framed on the main thread, which writes them to the socket itself once the
// connection is open (see CorkedStream's sharing), and queues them before.
struct WebSocket::Connection : std::enable_shared_from_this<WebSocket::Connection> {
  virtual ~Connection() = default;
  // The wrapper calls these three on the main thread. Write and Close do nothing to the stream
  // before Start, since it is Start that creates it.
  virtual void Start(std::string host, uint16_t port, std::string target) = 0;
  virtual void Write(std::vector<uint8_t> bytes) = 0;
  virtual void Close() = 0;

  void Received(const beast::flat_buffer& buffer) {
    // A flat_buffer keeps its bytes in one contiguous block, so a single pointer range covers the
    // whole message. The copy is needed because Read empties and reuses the buffer straight
    // afterwards.
    auto data = buffer.data();
    const auto* begin = static_cast<const uint8_t*>(data.data());
    received.Push(std::vector<uint8_t>(begin, begin + data.size()));
  }
  void Failed(const std::string& text) {
    {
      // The inner scope releases the lock before logging, so a main thread polling error() never
      // waits for the log.
      std::lock_guard<std::mutex> guard(errorLock);
      error = text;
    }
    Tessel::Logs::Error(text);
  }

  FrameQueue received;                     // the connection's thread pushes
  std::deque<std::vector<uint8_t>> taken;  // the main thread's, drained from `received`
  FrameQueue outgoing;                     // the main thread pushes, until the connection opens
  // Set by the connection's thread once the WebSocket handshake succeeds, cleared when reading
  // ends.
  std::atomic<bool> connected{false};
  // Set by Close on the main thread and never reset. The connection's thread checks it between
  // steps, and it also silences errors that arrive after the caller has given up.
  std::atomic<bool> abandoned{false};
  mutable std::mutex errorLock;
  std::optional<std::string> error;
};

namespace {

// `closed` means the peers completed a WebSocket close; `operation_aborted` is what a pending read
// gets when this side closes the socket. Any other code, such as a bare end of stream, is reported
// as an error.
bool IsNormalEnd(const beast::error_code& ec) {
  return ec == websocket::error::closed || ec == asio::error::operation_aborted;
}

// Every handler holds the connection weakly; the thread holds it strongly while it runs,
// so nothing queued after the end keeps it alive.
template <bool Secure>
class ConnectionImpl final : public WebSocket::Connection {
  using Next = beast::tcp_stream;
  using Layer = CorkedStream<std::conditional_t<Secure, beast::ssl_stream<Next>, Next>>;
  using Weak = std::weak_ptr<ConnectionImpl>;

 public:
  ConnectionImpl() : ssl_(asio::ssl::context::tls_client) {}

  void Start(std::string host, uint16_t port, std::string target) override {
    host_ = std::move(host);
    target_ = std::move(target);
    if constexpr (Secure) {
      // These two lines have the certificate chain checked against the system's default roots. The
      // match with the host name is set up separately, in Resolved.
      ssl_.set_default_verify_paths();
      ssl_.set_verify_mode(asio::ssl::verify_peer);
      ws_.emplace(ioc_, ssl_);
    } else {
      ws_.emplace(ioc_);
    }
    // Taken before the thread starts, so that Write can reach the layer's shared state on the main
    // thread without touching ws_.
    shared_ = ws_->next_layer().Shared();
    // This must be queued before the thread calls run(), which returns as soon as it has no work.
    // From here on each handler starts the next operation, and when one starts none the thread can
    // end.
    resolver_.async_resolve(host_, std::to_string(port),
                            [weak = Self()](beast::error_code ec, tcp::resolver::results_type results) {
                              if (auto self = weak.lock()) ec ? self->Fail(ec) : self->Resolved(results);
                            });
    started_ = true;
    std::thread([self = std::static_pointer_cast<ConnectionImpl>(shared_from_this())] {
      self->ioc_.run();
    }).detach();
  }

  void Write(std::vector<uint8_t> bytes) override {
    if (!started_) return;
    // framed_ may have been moved into the queue by the previous call; clear() brings it back to a
    // known empty state, and otherwise keeps its capacity for reuse.
    framed_.clear();
    framer_.Append(bytes, framed_);
    const std::array<asio::const_buffer, 1> frame{asio::buffer(framed_)};
    bool queued = false;
    const auto written =
        Layer::WriteShared(*shared_, frame, [&] { queued = outgoing.Push(std::move(framed_)); });
    if (queued) {
      // If the connection is not open yet, TakeOutgoing returns at once and the frame stays queued
      // until the handshake handler drains it.
      asio::post(ioc_, [weak = Self()] {
        if (auto self = weak.lock()) self->TakeOutgoing();
      });
    } else if (written.wake) {
      // The stream belongs to the connection's thread, so the main thread only posts the request
      // to uncork it.
      asio::post(ioc_, [weak = Self()] {
        if (auto self = weak.lock()) self->ws_->next_layer().Uncork();
      });
    }
  }

  void Close() override {
    // Set before posting, so a connect or handshake step that runs ahead of CloseNow already sees
    // it. When nothing has started, the flag alone is enough: ConnectTask checks it before calling
    // StartConnection.
    abandoned = true;
    if (!started_) return;
    asio::post(ioc_, [weak = Self()] {
      if (auto self = weak.lock()) self->CloseNow();
    });
  }

 private:
  Weak Self() { return std::static_pointer_cast<ConnectionImpl>(shared_from_this()); }

  void Resolved(const tcp::resolver::results_type& results) {
    if (abandoned) return;
    // One limit of 30 seconds spans both the TCP connect and the TLS handshake, because it is
    // lifted only in Handshake.
    beast::get_lowest_layer(*ws_).expires_after(std::chrono::seconds(30));
    beast::get_lowest_layer(*ws_).async_connect(
        results, [weak = Self()](beast::error_code ec, tcp::endpoint) {
          auto self = weak.lock();
          if (!self) return;
          if (ec) return self->Fail(ec);
          beast::error_code ignored;
          beast::get_lowest_layer(*self->ws_)
              .socket()
              .set_option(tcp::no_delay(true), ignored);  // small frames, no waiting
          if constexpr (Secure) {
            // The first next_layer() is the CorkedStream, the second the TLS stream inside it.
            auto& tls = self->ws_->next_layer().next_layer();
            // Both calls must come before the handshake: the first tells the server which host is
            // wanted, the second makes verification fail when the certificate does not name that
            // host.
            SSL_set_tlsext_host_name(tls.native_handle(), self->host_.c_str());
            SSL_set1_host(tls.native_handle(), self->host_.c_str());
            tls.async_handshake(asio::ssl::stream_base::client, [weak](beast::error_code e) {
              if (auto s = weak.lock()) e ? s->Fail(e) : s->Handshake();
            });
          } else {
            self->Handshake();
          }
        });
  }

  void Handshake() {
    if (abandoned) return CloseSocket();
    // The WebSocket stream has timeouts of its own, set on the next line. A deadline left on the
    // TCP stream would interfere with them and cut off a healthy connection.
    beast::get_lowest_layer(*ws_).expires_never();
    ws_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    ws_->binary(true);
    ws_->async_handshake(host_, target_, [weak = Self()](beast::error_code ec) {
      auto self = weak.lock();
      if (!self) return;
      if (ec) return self->Fail(ec);
      // Set before the check below, because CloseNow sends a WebSocket close only when open_ is
      // true and otherwise just drops the socket.
      self->open_ = true;
      if (self->abandoned) return self->CloseNow();  // Disconnect came first: closed, never reported
      self->connected = true;
      self->Read();
      if constexpr (Secure) {
        self->TakeOutgoing();  // the main thread cannot write through the encryption
      } else {
        auto& layer = self->ws_->next_layer();
        // Gives the shared state the socket's handle so that Write can use it directly. The
        // callback drains the frames queued before the opening as part of the same step, so they
        // are not left behind.
        layer.Share(beast::get_lowest_layer(*self->ws_).socket().native_handle(), [&](const auto& gather) {
          self->outgoing.Drain([&](std::vector<uint8_t>&& frame) { gather(asio::buffer(frame)); });
        });
      }
    });
  }

  // Frames the main thread queued: they leave in one write. Before the connection opens
  // they wait in the queue. Taken out of it first: the main thread locks the layer before
  // the queue.
  void TakeOutgoing() {
    if (!open_) return;
    // taken_ belongs to the connection's thread and is not the base's `taken`, which holds
    // received frames for the main thread.
    outgoing.Drain([&](std::vector<uint8_t>&& frame) { taken_.push_back(std::move(frame)); });
    auto& layer = ws_->next_layer();
    layer.Cork();
    for (const auto& frame : taken_) layer.WriteFramed(asio::buffer(frame));
    taken_.clear();
    layer.Uncork();
  }

  // Keeps one read outstanding: the handler copies the message out, empties the buffer and starts
  // the next read. An error goes to Ended and breaks the chain, which lets the thread finish.
  void Read() {
    ws_->async_read(buffer_, [weak = Self()](beast::error_code ec, std::size_t) {
      auto self = weak.lock();
      if (!self) return;
      if (ec) return self->Ended(ec);
      self->ws_->next_layer().Heard();
      self->Received(self->buffer_);
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }

  void CloseNow() {
    if (!ws_) return;
    if (!open_) return CloseSocket();
    // Close may be called more than once, for example by the caller and then by the wrapper's
    // destructor, but a stream allows only one async_close at a time.
    if (closing_) return;
    closing_ = true;
    ws_->async_close(websocket::close_code::normal, [weak = Self()](beast::error_code) {
      if (auto self = weak.lock()) self->CloseSocket();
    });
  }

  void CloseSocket() {
    resolver_.cancel();
    // Sharing ends before the socket closes; otherwise the main thread could write to a handle the
    // system has already given to something else.
    ws_->next_layer().Unshare();
    beast::error_code ignored;
    beast::get_lowest_layer(*ws_).socket().close(ignored);
  }

  // Ends an attempt that has not opened. No further operation is started, and ConnectTask notices
  // the stored error on a later frame.
  void Fail(const beast::error_code& ec) {
    if (!abandoned) Failed(ec.message());
  }

  void Ended(const beast::error_code& ec) {
    open_ = false;
    // The error is stored before `connected` drops, so a main thread that sees the connection gone
    // can already read the reason.
    if (!IsNormalEnd(ec) && !abandoned) Failed(ec.message());
    connected = false;
    CloseSocket();
  }

  asio::io_context ioc_;
  asio::ssl::context ssl_;
  tcp::resolver resolver_{ioc_};
  std::optional<websocket::stream<Layer>> ws_;
  beast::flat_buffer buffer_;
  std::vector<std::vector<uint8_t>> taken_;
  std::string host_;
  std::string target_;
  bool started_ = false;  // main thread, like the three below
  std::shared_ptr<typename Layer::State> shared_;
  WsClientFramer framer_;
  std::vector<uint8_t> framed_;
  bool open_ = false;  // the connection's thread, like everything below
  bool closing_ = false;
};

}  // namespace

WebSocket::WebSocket(const std::string& url) : url_(url) {
  auto schemeEnd = url.find("://");
  std::string scheme =
      schemeEnd == std::string::npos ? url.substr(0, url.find(':')) : url.substr(0, schemeEnd);
  if (scheme != "ws" && scheme != "wss") {
    throw engine::ArgumentException("Unsupported protocol: " + scheme);
  }
  secure_ = scheme == "wss";
  std::string rest = url.substr(schemeEnd + 3);
  std::size_t pathStart = rest.find('/');
  std::string authority = rest.substr(0, pathStart);
  target_ = pathStart == std::string::npos ? "/" : rest.substr(pathStart);
  std::size_t colon = authority.rfind(':');
  bool bracketed = !authority.empty() && authority.front() == '[';
  std::size_t hostEnd = bracketed ? authority.find(']') : colon;
  if (bracketed && hostEnd != std::string::npos) {
    host_ = authority.substr(1, hostEnd - 1);
    // Searched again from the bracket, because the last colon may belong to the address itself:
    // "[::1]" has no port and keeps the default.
    colon = authority.find(':', hostEnd);
  } else {
    host_ = authority.substr(0, colon);
  }
  port_ = secure_ ? 443 : 80;
  if (colon != std::string::npos) {
    try {
      int port = std::stoi(authority.substr(colon + 1));
      // Thrown inside the try on purpose: a port outside 1 to 65535 and text that is no number
      // both end as the same FormatException.
      if (port <= 0 || port > 65535) throw std::out_of_range("port");
      port_ = static_cast<uint16_t>(port);
    } catch (const std::exception&) {
      throw engine::FormatException("Invalid URI: Invalid port specified.");
    }
  }
  if (secure_) {
    connection_ = std::make_shared<ConnectionImpl<true>>();
  } else {
    connection_ = std::make_shared<ConnectionImpl<false>>();
  }
  ping_ = std::make_unique<platform::Ping>(BTimer::MainThreadPost());
}

WebSocket::~WebSocket() { connection_->Close(); }

engine::Task WebSocket::Connect() { return ConnectTask(weak_from_this()); }

// Static and given a weak pointer, so a waiting attempt does not keep the wrapper alive. Each
// strong pointer is confined to a block that ends before the next co_await.
engine::Task WebSocket::ConnectTask(std::weak_ptr<WebSocket> weak) {
  // Shared with the ping callback, which may still run after this task has returned. It is read
  // without a lock, which relies on the callback arriving on the main thread.
  auto answer = std::make_shared<std::optional<int>>();
  std::string host;
  {
    auto self = weak.lock();
    if (!self) co_return;
    host = self->host_;
    self->ping_->Send(host, self->port_,
                      [answer](const platform::PingResult& r) { *answer = r.roundTripMs; });
  }
  while (!answer->has_value()) {
    co_await engine::NextFrame{};
    if (weak.expired()) co_return;
  }
  {
    auto self = weak.lock();
    if (self->connection_->abandoned) co_return;
    // A negative round trip means no answer; 0 ms counts as one.
    if (**answer >= 0) {
      self->StartConnection();
    } else {
      std::lock_guard<std::mutex> guard(self->connection_->errorLock);
      self->connection_->error = "Tessel Websocket: Could not contact \"" + host + "\" with Ping.";
    }
    // IsConnecting() is thus still false while the ping is awaited. After a failed ping the loop
    // below clears the flag on its first pass, before yielding a frame.
    self->isConnecting_ = true;
  }
  for (;;) {
    {
      auto self = weak.lock();
      if (!self) co_return;
      if (self->IsConnected() || self->error() || self->connection_->abandoned) {
        self->isConnecting_ = false;
        co_return;
      }
    }
    co_await engine::NextFrame{};
  }
}

void WebSocket::StartConnection() { connection_->Start(host_, port_, target_); }

std::optional<std::vector<uint8_t>> WebSocket::Recv() {
  auto& taken = connection_->taken;
  // The shared queue is drained only when the local batch is used up, which keeps the order of
  // arrival and avoids going to the queue for each frame. An empty message still comes back as an
  // empty vector, distinct from nullopt.
  if (taken.empty()) {
    connection_->received.Drain([&](std::vector<uint8_t>&& frame) { taken.push_back(std::move(frame)); });
    if (taken.empty()) return std::nullopt;
  }
  std::vector<uint8_t> frame = std::move(taken.front());
  taken.pop_front();
  return frame;
}

std::optional<std::string> WebSocket::RecvString() {
  auto frame = Recv();
  if (!frame) return std::nullopt;
  return std::string(frame->begin(), frame->end());
}

void WebSocket::Send(std::vector<uint8_t> bytes) { connection_->Write(std::move(bytes)); }

void WebSocket::SendString(std::string_view text) { Send(std::vector<uint8_t>(text.begin(), text.end())); }

void WebSocket::Close() { connection_->Close(); }

bool WebSocket::IsConnected() const { return connection_->connected; }

std::optional<std::string> WebSocket::error() const {
  // Returns a copy made under the lock, since the connection's thread may replace the text at any
  // moment.
  std::lock_guard<std::mutex> guard(connection_->errorLock);
  return connection_->error;
}

}  // namespace Tessel::Networking
