// Asio uses atomic_thread_fence, which GCC warns about under ThreadSanitizer.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif

#include <gtest/gtest.h>

#include <array>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "tessel/networking/plugins/corked_stream.h"

namespace Tessel::Networking {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Layer = CorkedStream<beast::tcp_stream>;

// A shared layer on one end of a loopback connection whose other end reads only when told;
// the layer's own thread runs its io_context.
class SharedLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    tcp::acceptor acceptor(ioc_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    layer_.next_layer().connect(acceptor.local_endpoint());
    acceptor.accept(peer_);
    thread_ = std::thread([this] { ioc_.run(); });
    OnLayerThread([this] { layer_.Share(layer_.next_layer().socket().native_handle(), [](const auto&) {}); });
  }
  void TearDown() override {
    OnLayerThread([this] {
      layer_.Unshare();
      layer_.next_layer().close();
    });
    work_.reset();
    thread_.join();
  }

  template <class F>
  void OnLayerThread(F f) {
    std::promise<void> done;
    asio::post(ioc_, [&] {
      f();
      done.set_value();
    });
    done.get_future().wait();
  }

  // The main thread's frame; true when it was taken.
  bool Write(const std::vector<uint8_t>& bytes, bool* woke = nullptr) {
    const std::array<asio::const_buffer, 1> frame{asio::buffer(bytes)};
    const auto written = Layer::WriteShared(*layer_.Shared(), frame, [] {});
    if (written.wake) {
      asio::post(ioc_, [this] { layer_.Uncork(); });
      if (woke != nullptr) *woke = true;
    }
    return written.taken;
  }

  std::vector<uint8_t> ReadAll(std::size_t size) {
    std::vector<uint8_t> got(size);
    asio::read(peer_, asio::buffer(got));
    return got;
  }

  asio::io_context ioc_;
  asio::executor_work_guard<asio::io_context::executor_type> work_{ioc_.get_executor()};
  Layer layer_{ioc_};
  tcp::socket peer_{ioc_};
  std::thread thread_;
};

// Far more than the socket takes while the other end does not read: the writes that do not
// fit whole are finished by the layer's thread, and every byte arrives once, in order.
TEST_F(SharedLayer, WritesThatDoNotFitAreFinishedInOrderByTheLayersThread) {
  std::vector<uint8_t> expected;
  bool woke = false;
  for (int chunk = 0; chunk < 256; ++chunk) {
    std::vector<uint8_t> bytes(64 * 1024);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(chunk * 7 + i * 13);
    ASSERT_TRUE(Write(bytes, &woke));
    layer_.Heard();  // as if answered each time: the main thread writes itself whenever it may
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  }
  EXPECT_TRUE(woke) << "no write was left half done";
  EXPECT_TRUE(ReadAll(expected.size()) == expected);
}

// A close frame written by the library ends the sharing: the main thread's later frames are
// not taken, so nothing follows the close on the wire.
TEST_F(SharedLayer, NothingIsTakenAfterTheLibrarysCloseFrame) {
  ASSERT_TRUE(Write({0x82, 0x01, 0xAA}));
  OnLayerThread([this] {
    static const std::array<uint8_t, 2> close{0x88, 0x00};
    layer_.async_write_some(asio::buffer(close), [](beast::error_code, std::size_t) {});
  });
  EXPECT_FALSE(Write({0x82, 0x01, 0xBB}));
  EXPECT_EQ(ReadAll(5), (std::vector<uint8_t>{0x82, 0x01, 0xAA, 0x88, 0x00}));
}

// Without an answer since its last own write, the main thread's frames wait for one wake-up
// of the layer's thread and leave together, behind the earlier ones.
TEST_F(SharedLayer, FramesWithoutAnAnswerBetweenLeaveTogetherAfterOneWakeUp) {
  std::promise<void> written;
  asio::post(ioc_, [&] { written.get_future().wait(); });  // the layer's thread is busy meanwhile
  int wakes = 0;
  std::vector<uint8_t> expected;
  for (uint8_t n = 0; n < 10; ++n) {
    bool woke = false;
    EXPECT_TRUE(Write({0x82, 0x01, n}, &woke));
    wakes += woke ? 1 : 0;
    expected.insert(expected.end(), {0x82, 0x01, n});
  }
  written.set_value();
  EXPECT_EQ(wakes, 1);  // the first went at once, the second asked, the rest joined it
  EXPECT_EQ(ReadAll(expected.size()), expected);
}

}  // namespace
}  // namespace Tessel::Networking
