// Asio uses atomic_thread_fence, which GCC warns about under ThreadSanitizer.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include "tessel/networking/server_socket_ws.h"

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <thread>
#include <unordered_map>

#include "base/slog/log.h"
#include "engine/exception.h"
#include "tessel/logging/logs.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/frame_queue.h"
#include "tessel/networking/peer_ws_server.h"
#include "tessel/networking/plugins/corked_stream.h"
#include "tessel/networking/plugins/ws_frame_header.h"
#include "tessel/networking/vx_update_runner.h"
#include "tessel/networking/ws_service.h"

namespace Tessel::Networking {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
class BeastSession;
class ServerSession;
}  // namespace

struct ServerSocketWs::Server {
  Server(ServerSocketWs& owner, const Limits& limits) : owner(owner), limits(limits) {}

  void Accept();
  void SessionEnded();
  // Logged on the main thread, through the game's log.
  void Report(std::string text);

  ServerSocketWs& owner;
  Limits limits;
  std::weak_ptr<Server> self;
  asio::io_context ioc;
  tcp::acceptor acceptor{ioc};
  asio::steady_timer acceptRetry{ioc};
  asio::steady_timer stopTimer{ioc};
  std::thread thread;
  int32_t port = 0;
  // Accepted on the library's thread, not yet given a peer on the main thread.
  std::mutex pendingLock;
  std::vector<std::shared_ptr<WsService>> pending;
  // The library's thread only. The sessions belong to their pending operations.
  std::unordered_map<uint64_t, std::weak_ptr<BeastSession>> live;
  std::size_t sessions = 0;  // accepted and not yet closed, handshake or not
  uint64_t nextId = 1;
  uint64_t refused = 0;
  bool stopping = false;
};

namespace {

bool IsNormalEnd(const beast::error_code& ec) {
  return ec == websocket::error::closed || ec == asio::error::operation_aborted || ec == asio::error::eof ||
         ec == beast::error::timeout;
}

using Layer = CorkedStream<beast::tcp_stream>;

// One whole binary frame, its header and its payload, to gather without a copy. The header
// must outlive the buffers.
std::array<asio::const_buffer, 2> FrameOf(const WsFrameHeader& header, const std::vector<uint8_t>& payload) {
  return {asio::buffer(header.Bytes().data(), header.Bytes().size()), asio::buffer(payload)};
}

// The main thread's side of a session: it never holds the library's objects, only asks
// the library's thread to act on the session of its id. Sent frames are framed here and,
// once the session is open, written to the socket by the main thread itself through the
// layer's sharing; before, they reach the library's thread through a queue with one
// producer, the main thread, and one wake-up per batch.
class ServerSession final : public WsService {
 public:
  ServerSession(std::weak_ptr<ServerSocketWs::Server> server, uint64_t id,
                std::shared_ptr<Layer::State> layer, std::size_t maxQueuedBytes)
      : server_(std::move(server)), id_(id), layer_(std::move(layer)), maxQueuedBytes_(maxQueuedBytes) {}
  void SendData(std::vector<uint8_t> bytes) override;
  void Disconnect() override;

  FrameQueue outgoing;

 private:
  std::weak_ptr<ServerSocketWs::Server> server_;
  uint64_t id_;
  std::shared_ptr<Layer::State> layer_;
  std::size_t maxQueuedBytes_;
};

// A session over Beast; everything here runs on the library's thread.
class BeastSession final : public std::enable_shared_from_this<BeastSession> {
 public:
  BeastSession(ServerSocketWs::Server& server, std::weak_ptr<ServerSocketWs::Server> weakServer,
               tcp::socket socket)
      : server_(server), ws_(std::move(socket)), id_(server.nextId++) {
    service_ = std::make_shared<ServerSession>(std::move(weakServer), id_, ws_.next_layer().Shared(),
                                               server.limits.maxQueuedBytes);
  }

  void Run() {
    beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(30));
    http::async_read(ws_.next_layer(), buffer_, request_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       if (ec) return self->Close();
                       self->Upgrade();
                     });
  }

  // Takes every frame the main thread has queued since the last wake-up; they leave in one
  // write. Taken out of the queue first: the main thread locks the layer before the queue.
  void TakeOutgoing() {
    service_->outgoing.Drain([this](std::vector<uint8_t>&& bytes) { taken_.push_back(std::move(bytes)); });
    auto& layer = ws_.next_layer();
    layer.Cork();
    for (const auto& bytes : taken_) Write(bytes);
    taken_.clear();
    layer.Uncork();
  }

  // After the main thread's own write: writes what it left waiting, or ends a session
  // whose client reads too little.
  void AfterSharedWrite() {
    if (!open_) return;
    if (ws_.next_layer().Unsent() > server_.limits.maxQueuedBytes) {
      ReportBacklog();
      return Drop();
    }
    ws_.next_layer().Uncork();
  }

  void CloseWith(websocket::close_code code, const char* reason) {
    if (!open_ || closing_) return;
    closing_ = true;
    ws_.async_close(websocket::close_reason(code, reason), [self = shared_from_this()](beast::error_code) {});
  }

 private:
  void Upgrade() {
    if (!websocket::is_upgrade(request_) || request_.target() != "/w") {
      auto response =
          std::make_shared<http::response<http::string_body>>(http::status::not_found, request_.version());
      response->set(http::field::content_type, "text/plain");
      response->body() = "Not found";
      response->prepare_payload();
      http::async_write(
          ws_.next_layer(), *response,
          [self = shared_from_this(), response](beast::error_code, std::size_t) { self->Close(); });
      return;
    }
    beast::get_lowest_layer(ws_).expires_never();
    // The idle time is kept here, not by the library, which would re-arm a timer on every read.
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
    timeouts.idle_timeout = websocket::stream_base::none();
    ws_.set_option(timeouts);
    ws_.control_callback([this](websocket::frame_type, beast::string_view) { heard_ = true; });
    websocket::permessage_deflate noExtensions;
    noExtensions.server_enable = false;
    ws_.set_option(noExtensions);
    ws_.read_message_max(server_.limits.maxFrameBytes);
    ws_.binary(true);
    // Frames sent in the same write as the request were read with it.
    ws_.next_layer().Unread(buffer_.data());
    buffer_.consume(buffer_.size());
    ws_.async_accept(request_, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->Close();
      self->Opened();
    });
  }

  void Opened() {
    open_ = true;
    server_.live[id_] = weak_from_this();
    {
      std::lock_guard<std::mutex> guard(server_.pendingLock);
      server_.pending.push_back(service_);
    }
    std::weak_ptr<WsService> weak = service_;
    server_.owner.ExecuteOnUpdate([weak] {
      if (auto service = weak.lock()) service->OnOpenEvent.Invoke();
    });
    if (server_.stopping) return CloseWith(static_cast<websocket::close_code>(1000), "Stopping");
    Read();
    WatchIdle();
    // Frames queued before the session opened go first; then the main thread writes.
    ws_.next_layer().Share(beast::get_lowest_layer(ws_).socket().native_handle(), [this](const auto& gather) {
      service_->outgoing.Drain([&](std::vector<uint8_t>&& bytes) {
        const WsFrameHeader header(bytes.size());
        gather(FrameOf(header, bytes));
      });
    });
    AfterSharedWrite();
  }

  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Finish(ec);
      self->heard_ = true;
      self->ws_.next_layer().Heard();
      auto data = self->buffer_.data();
      const auto* begin = static_cast<const uint8_t*>(data.data());
      self->service_->Enqueue(std::vector<uint8_t>(begin, begin + data.size()));
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }

  // Wakes every half idle time: silence for one half is asked about with a ping, silence
  // for a whole idle time closes the session.
  void WatchIdle() {
    idle_.expires_after(server_.limits.idleTimeout / 2);
    idle_.async_wait([self = shared_from_this()](beast::error_code ec) {
      if (ec || !self->open_) return;
      if (self->heard_) {
        self->heard_ = false;
        self->pinged_ = false;
      } else if (self->pinged_) {
        self->server_.Report("WS session closed: silent for " +
                             std::to_string(self->server_.limits.idleTimeout.count()) + " ms");
        return self->Drop();
      } else if (!self->closing_) {
        self->pinged_ = true;
        self->ws_.async_ping({}, [](beast::error_code) {});
      }
      self->WatchIdle();
    });
  }

  // Framed here and gathered under the library's stream: its own frames (pongs, pings, the
  // close) are each one write of that layer too, so the two never interleave. Nothing
  // follows a close frame, ours or the answer to the client's.
  void Write(const std::vector<uint8_t>& bytes) {
    if (!open_ || !ws_.is_open()) return;
    const WsFrameHeader header(bytes.size());
    auto& layer = ws_.next_layer();
    layer.WriteFramed(FrameOf(header, bytes));
    if (layer.Unsent() > server_.limits.maxQueuedBytes) {
      ReportBacklog();
      Drop();
    }
  }

  void ReportBacklog() {
    server_.Report("WS session closed: more than " + std::to_string(server_.limits.maxQueuedBytes) +
                   " bytes waited to be sent");
  }

  // Ends the session at once, without a closing handshake; the read then ends it as closed.
  void Drop() {
    open_ = false;
    ws_.next_layer().Unshare();
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }

  void Finish(const beast::error_code& ec) {
    open_ = false;
    ws_.next_layer().Unshare();
    service_->MarkEnded();  // queued frames are no longer handed over
    bool normal = IsNormalEnd(ec);
    std::string text = normal ? ws_.reason().reason.c_str() : ec.message();
    if (ec == websocket::error::message_too_big) {
      Tessel::Logs::Error("WS session closed: a frame was larger than " +
                          std::to_string(server_.limits.maxFrameBytes) + " bytes");
    }
    std::weak_ptr<WsService> weak = service_;
    server_.owner.ExecuteOnUpdate([weak, normal, text] {
      auto service = weak.lock();
      if (!service) return;
      if (normal) {
        service->OnCloseEvent.Invoke(text);
      } else {
        service->OnErrorEvent.Invoke(text);
      }
    });
    Close();
  }

  void Close() {
    ws_.next_layer().Unshare();
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
    idle_.cancel();
    if (!counted_) {
      counted_ = true;
      server_.live.erase(id_);
      --server_.sessions;
      server_.SessionEnded();
    }
  }

  ServerSocketWs::Server& server_;
  websocket::stream<Layer> ws_;
  asio::steady_timer idle_{ws_.get_executor()};
  uint64_t id_;
  std::shared_ptr<ServerSession> service_;
  beast::flat_buffer buffer_;
  std::vector<std::vector<uint8_t>> taken_;
  http::request<http::string_body> request_;
  bool open_ = false;
  bool closing_ = false;
  bool counted_ = false;
  bool heard_ = false;   // something arrived since the idle watch last woke
  bool pinged_ = false;  // asked after one silent half
};

template <typename F>
void OnSession(const std::weak_ptr<ServerSocketWs::Server>& weak, uint64_t id, F action) {
  auto server = weak.lock();
  if (!server) return;
  asio::post(server->ioc, [raw = server.get(), id, action = std::move(action)]() mutable {
    auto it = raw->live.find(id);
    if (it == raw->live.end()) return;
    if (auto session = it->second.lock()) action(*session);
  });
}

void ServerSession::SendData(std::vector<uint8_t> bytes) {
  const WsFrameHeader header(bytes.size());
  const auto frame = FrameOf(header, bytes);
  bool queued = false;
  const auto written = Layer::WriteShared(*layer_, frame, [&] { queued = outgoing.Push(std::move(bytes)); });
  if (queued) return OnSession(server_, id_, [](BeastSession& s) { s.TakeOutgoing(); });
  if (written.wake || written.unsent > maxQueuedBytes_) {
    OnSession(server_, id_, [](BeastSession& s) { s.AfterSharedWrite(); });
  }
}

void ServerSession::Disconnect() {
  OnSession(server_, id_, [](BeastSession& s) { s.CloseWith(websocket::close_code::normal, ""); });
}

}  // namespace

void ServerSocketWs::Server::Accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (stopping || ec == asio::error::operation_aborted) return;  // closed by Stop
    if (ec) {
      // Out of descriptors or buffers: the sessions that end give them back.
      Report("WS server could not accept a connection (" + ec.message() + "); trying again");
      acceptRetry.expires_after(limits.acceptRetryDelay);
      acceptRetry.async_wait([this](beast::error_code waited) {
        if (!waited && !stopping) Accept();
      });
      return;
    }
    if (sessions >= limits.maxSessions) {
      beast::error_code ignored;
      socket.close(ignored);
      if (refused++ % 1000 == 0) {
        Report("WS server refused a connection: " + std::to_string(limits.maxSessions) +
               " sessions are open");
      }
      return Accept();
    }
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);  // small frames, no waiting
    ++sessions;
    std::make_shared<BeastSession>(*this, self, std::move(socket))->Run();
    Accept();
  });
}

void ServerSocketWs::Server::Report(std::string text) {
  owner.ExecuteOnUpdate(
      [text = std::move(text)] { Vellgard::Log::Error(text, Vellgard::LogCategory::MASTER_SERVER); });
}

void ServerSocketWs::Server::SessionEnded() {
  if (stopping && live.empty()) stopTimer.cancel();
}

ServerSocketWs::ServerSocketWs(std::size_t maxFrameBytes) : limits_{.maxFrameBytes = maxFrameBytes} {}

ServerSocketWs::ServerSocketWs(const Limits& limits) : limits_(limits) {}

ServerSocketWs::~ServerSocketWs() { Stop(); }

void ServerSocketWs::Listen(int32_t port) {
  Stop();
  quitToken_ = BTimer::ApplicationQuit().Add([this] { Stop(); });
  server_ = std::make_shared<Server>(*this, limits_);
  server_->self = server_;
  tcp::endpoint endpoint(asio::ip::address_v6::any(), static_cast<uint16_t>(port));
  beast::error_code ec;
  server_->acceptor.open(endpoint.protocol(), ec);
  if (!ec) server_->acceptor.set_option(asio::ip::v6_only(false), ec);
  if (ec) {  // no IPv6 here: all IPv4 addresses
    server_->acceptor.close(ec);
    endpoint = tcp::endpoint(asio::ip::address_v4::any(), static_cast<uint16_t>(port));
    server_->acceptor.open(endpoint.protocol());
  }
  server_->acceptor.set_option(asio::socket_base::reuse_address(true));
  try {
    server_->acceptor.bind(endpoint);
    server_->acceptor.listen();
  } catch (const boost::system::system_error& e) {
    server_.reset();
    throw engine::IOException(std::string("Could not listen on port ") + std::to_string(port) + ": " +
                              e.what());
  }
  server_->port = server_->acceptor.local_endpoint().port();
  server_->Accept();
  server_->thread = std::thread([server = server_.get()] { server->ioc.run(); });
  BTimer::Instance();  // the peers' flushes and time-outs run there
  VxUpdateRunner::Instance().Add(shared_from_this());
}

void ServerSocketWs::Stop() {
  if (!server_) return;
  quitToken_.Reset();
  if (auto self = weak_from_this().lock()) VxUpdateRunner::Instance().Remove(self);
  Server* server = server_.get();
  asio::post(server->ioc, [server] {
    // Give the sessions a moment to finish their closing handshakes, no more.
    server->stopTimer.expires_after(std::chrono::seconds(2));
    server->stopTimer.async_wait([server](beast::error_code ec) {
      if (!ec) server->ioc.stop();
    });
    server->stopping = true;
    beast::error_code ignored;
    server->acceptor.close(ignored);
    server->acceptRetry.cancel();
    for (auto& [id, weak] : server->live) {
      if (auto session = weak.lock())
        session->CloseWith(static_cast<websocket::close_code>(1000), "Stopping");
    }
    if (server->live.empty()) server->stopTimer.cancel();
  });
  server->thread.join();
  server_.reset();
  // Their sessions are gone; whoever keeps a peer must not see it as connected.
  for (const auto& peer : peers_) peer->SetConnected(false);
  peers_.clear();
  onUpdate_.Clear();
}

int32_t ServerSocketWs::LocalPort() const { return server_ ? server_->port : 0; }

void ServerSocketWs::ExecuteOnUpdate(std::function<void()> action) {
  std::lock_guard<std::mutex> guard(executeLock_);
  executeOnUpdate_.push_back(std::move(action));
}

void ServerSocketWs::Adopt(const std::shared_ptr<WsService>& session) {
  auto peer = std::make_shared<PeerWsServer>(session);
  std::weak_ptr<PeerWsServer> weak = peer;
  session->OnOpenEvent.AddPermanent([weak] {
    if (auto p = weak.lock()) p->SetConnected(true);
  });
  session->OnMessageEvent.AddPermanent([weak](std::vector<uint8_t>& frame) {
    if (auto p = weak.lock()) p->HandleDataReceived(std::move(frame));
  });
  // Handlers added to the server's Disconnected later do not reach this peer.
  peer->Disconnected() = disconnected_;
  // The session is stepped, so its frames handed over, only once Connected has run: the
  // handlers that Connected subscribes see the very first frame.
  auto update = std::make_shared<engine::Subscription>();
  auto ended = [this, weak, update](const std::string&) {
    auto p = weak.lock();
    if (!p) return;
    update->Reset();
    p->SetConnected(false);
    p->Disconnected().Invoke(*p);
    std::erase(peers_, p);
  };
  session->OnCloseEvent.AddPermanent(ended);
  session->OnErrorEvent.AddPermanent(ended);
  peers_.push_back(peer);
  ExecuteOnUpdate([this, weak, update] {
    auto p = weak.lock();
    if (!p) return;
    BTimer::Run(PeerWsServer::SendDelayedMessages(p, 0.2f));
    connected_.Invoke(*p);
    if (std::find(peers_.begin(), peers_.end(), p) == peers_.end()) return;  // ended meanwhile
    *update = onUpdate_.Add([weakSession = std::weak_ptr<WsService>(p->Session())] {
      if (auto session = weakSession.lock()) session->Update();
    });
  });
}

void ServerSocketWs::Update() {
  if (!server_) return;
  std::vector<std::shared_ptr<WsService>> pending;
  {
    std::lock_guard<std::mutex> guard(server_->pendingLock);
    pending.swap(server_->pending);
  }
  for (const auto& session : pending) Adopt(session);
  onUpdate_.Invoke();
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard<std::mutex> guard(executeLock_);
      if (executeOnUpdate_.empty()) break;
      action = std::move(executeOnUpdate_.front());
      executeOnUpdate_.pop_front();
    }
    try {
      action();
    } catch (const std::exception& e) {
      Tessel::Logs::Error(e);
    }
  }
}

}  // namespace Tessel::Networking
