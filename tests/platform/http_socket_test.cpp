/*
 * Sends real requests to servers on the loopback address and checks the status, body, error and
 * timing that come back. Callbacks arrive through a queue that the test thread runs itself, so a
 * test has to run the queue before it can see a result. The plain HTTP tests cover limits,
 * redirects, parallel requests and a client destroyed early. The HTTPS test adds a server with a
 * certificate made on the spot, to check which peers are accepted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http.h"
#include "support/loopback_http_server.h"
#include "support/main_thread_queue.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using support::LoopbackHttpServer;

class HttpTest : public ::testing::Test {
 protected:
  // Fetches through a fresh client and waits for the callback on this thread.
  platform::HttpResponse Fetch(const std::string& url, platform::HttpOptions options = {}) {
    // The callback writes to locals by reference. The client is local as well, so a request still
    // open when the wait gives up is dropped along with it.
    platform::Http http(queue_.Poster(), options);
    std::optional<platform::HttpResponse> result;
    std::thread::id calledOn;
    http.Get(url, [&](const platform::HttpResponse& r) {
      result = r;
      calledOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(queue_.RunUntil([&] { return result.has_value(); })) << url;
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    // An empty response stands in after a failed wait, so the caller's checks can still run.
    return result.value_or(platform::HttpResponse{});
  }

  support::MainThreadQueue queue_;
  LoopbackHttpServer server_;
};

TEST_F(HttpTest, GetOutcomes) {
  const std::string big(64 * 1024, 'x');
  server_.Route("/ok", {200, "hello\n", {}, {}, true});
  server_.Route("/fail", {500, "broken", {}, {}, true});
  server_.Route("/moved", {302, "", {{"Location", "/ok"}}, {}, true});
  server_.Route("/loop", {302, "", {{"Location", "/loop"}}, {}, true});
  server_.Route("/big", {200, big, {}, {}, true});
  // The last field is false here, so the size is not announced and the limit has to be applied to
  // the bytes as they arrive.
  server_.Route("/big-unsized", {200, big, {}, {}, false});
  server_.Route("/slow", {200, "late", {}, 5s, true});
  platform::HttpOptions small;
  small.maxBodyBytes = 1024;
  small.maxRedirects = 3;
  // Far below the 5 seconds of "/slow", so that case ends by timeout and well inside the 3 seconds
  // allowed per fetch.
  small.timeout = 300ms;

  struct Case {
    const char* name;
    std::string url;
    long status;
    std::string body;
    const char* error;  // part of the error text; empty when there must be none
  };
  // A 404 or 500 is a complete answer: it keeps its status and body and has no error text. Status
  // 0 marks requests that gave no usable answer. "onnect" and "rotocol" lack their first letter,
  // so they match with or without a capital.
  const Case cases[] = {
      {"body", server_.Url("/ok"), 200, "hello\n", ""},
      {"not found", server_.Url("/missing"), 404, "not found", ""},
      {"server error", server_.Url("/fail"), 500, "broken", ""},
      {"redirect", server_.Url("/moved"), 200, "hello\n", ""},
      {"redirect loop", server_.Url("/loop"), 0, "", "redirects"},
      {"body over limit", server_.Url("/big"), 0, "", "larger than 1024 bytes"},
      {"unsized body over limit", server_.Url("/big-unsized"), 0, "", "larger than 1024 bytes"},
      {"timeout", server_.Url("/slow"), 0, "", "timed out"},
      {"refused", "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/ok", 0, "",
       "onnect"},
      {"not http", "file:///etc/hostname", 0, "", "rotocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto started = std::chrono::steady_clock::now();
    platform::HttpResponse response = Fetch(c.url, small);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.body, c.body);
    if (*c.error) {
      EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
    } else {
      EXPECT_EQ(response.error, "");
    }
    // An answer alone is not success: the 404 and 500 cases have no error text and still must not
    // count.
    EXPECT_EQ(response.Succeeded(), c.status == 200 && !*c.error);
  }
}

TEST_F(HttpTest, RequestsRunSideBySideOffTheCallingThread) {
  server_.Route("/slow", {200, "slow", {}, 1500ms, true});
  server_.Route("/fast", {200, "fast", {}, {}, true});
  platform::Http http(queue_.Poster());
  std::vector<std::string> arrived;
  auto started = std::chrono::steady_clock::now();
  http.Get(server_.Url("/slow"), [&](const platform::HttpResponse& r) { arrived.push_back(r.body); });
  http.Get(server_.Url("/fast"), [&](const platform::HttpResponse& r) { arrived.push_back(r.body); });
  // Both calls have to return long before the slow answer is due at 1500 ms, which shows that Get
  // does not wait.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 500ms);
  ASSERT_TRUE(queue_.RunUntil([&] { return arrived.size() == 2; }));
  // The slow request was sent first but arrives last; handled one after the other, the order would
  // be reversed.
  EXPECT_EQ(arrived, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpTest, DestroyingTheClientAbandonsRequestsInFlight) {
  server_.Route("/slow", {200, "late", {}, 3s, true});
  bool called = false;
  auto started = std::chrono::steady_clock::now();
  {
    platform::Http http(queue_.Poster());
    http.Get(server_.Url("/slow"), [&](const platform::HttpResponse&) { called = true; });
    // Waits until the server has seen the request, so the client is destroyed while the answer is
    // really outstanding.
    ASSERT_TRUE(queue_.RunUntil([&] { return !server_.Requests().empty(); }, 2s));
  }
  // The answer takes 3 seconds, so finishing within 800 ms shows that the destructor does not wait
  // for it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 800ms);
  // Runs the queue once more, so a callback that was already posted would show up here.
  queue_.RunFor(100ms);
  EXPECT_FALSE(called);
}

// A server with a self-signed certificate for 127.0.0.1, made with the openssl tool.
class HttpsTest : public HttpTest {
 protected:
  void SetUp() override {
    // The address is also given as a subjectAltName, so that the certificate matches a connection
    // made by IP address. The key has no passphrase, which lets the server load it unattended.
    std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        (dir_ / "key.pem").string() + " -out " + (dir_ / "cert.pem").string() + " 2>/dev/null";
    // Skipping in SetUp also keeps the test body from running, so secure_ is not used while empty.
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "the openssl tool is not available";
    secure_.emplace(LoopbackHttpServer::Tls{dir_ / "cert.pem", dir_ / "key.pem"});
    secure_->Route("/getHostIP.php", {200, "127.0.0.1", {}, {}, true});
    secure_->Route("/downgrade", {302, "", {{"Location", server_.Url("/ok")}}, {}, true});
    // The target of the downgrade redirect really exists, so that case fails because of the change
    // to http and not because of a missing page.
    server_.Route("/ok", {200, "plain", {}, {}, true});
  }
  support::TempDir dir_;
  // Optional because the certificate has to be written first. Declared after dir_, so the server
  // is gone before the folder is.
  std::optional<LoopbackHttpServer> secure_;
};

TEST_F(HttpsTest, PeerIsVerifiedAgainstTheSystemAndTheConfiguredCaFile) {
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> caFile;
    const char* path;
    long status;
    const char* error;
  };
  // The self-signed certificate serves as its own CA file. Without it the peer is refused, and a
  // path to a file that does not exist is an error rather than a silent return to the system's
  // certificates.
  const Case cases[] = {
      {"untrusted without the CA file", std::nullopt, "/getHostIP.php", 0, "certificate"},
      {"trusted with the CA file", dir_ / "cert.pem", "/getHostIP.php", 200, ""},
      {"unreadable CA file", dir_ / "none.pem", "/getHostIP.php", 0, "CA file"},
      {"redirect from https to http", dir_ / "cert.pem", "/downgrade", 0, "rotocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HttpOptions options;
    options.caFile = c.caFile;
    platform::HttpResponse response = Fetch(secure_->Url(c.path), options);
    EXPECT_EQ(response.status, c.status);
    if (*c.error) {
      EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
    } else {
      EXPECT_EQ(response.error, "");
      EXPECT_EQ(response.body, "127.0.0.1");
    }
  }
}

}  // namespace
