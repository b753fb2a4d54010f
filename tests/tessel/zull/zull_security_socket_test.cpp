/*
 * Checks the client's side of the AES key exchange and the permission request over real sockets.
 * The fixture plays the master server: it records each key request and answers it according to a
 * mode the test can switch between calls. Tests read the outcome from the key texts, which are
 * numbered as they are issued, and from the recorded public keys, which show whether a key pair
 * was reused. A key lasts as long as its connection, while a failed request leaves the key pair in
 * place.
 */
#include <gtest/gtest.h>

#include "support/aes_key_answer.h"
#include "support/socket_fixture.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/rsa_parameters.h"
#include "tessel/zull/zull_security.h"

namespace Tessel::MasterServer {
namespace {

using Networking::IIncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

// Both facades of the encryption round trip are built with this same salt.
constexpr const char* kSalt = "Tst0Salt4Units";

// A master server's side of the key exchange: answers each key request with the next key
// text, RSA-encrypted to the public key the request carries, or as the mode says.
class ZullSecuritySocket : public support::SocketFixture {
 protected:
  // Silent keeps the request without replying, Refuse replies with an error status, and Garbage
  // reports success with bytes that do not decrypt.
  enum class Mode { Answer, Silent, Refuse, Garbage };

  void SetUp() override {
    // Subscribing inside the connection event covers every later peer too, so reconnecting clients
    // are served without more setup.
    server->Connected().AddPermanent([this](IPeer& peer) {
      auto* base = dynamic_cast<Networking::BasePeer*>(&peer);
      serverPeers.push_back(std::static_pointer_cast<Networking::BasePeer>(base->shared_from_this()));
      peer.MessageReceived().AddPermanent(
          [this](const std::shared_ptr<IIncommingMessage>& m) { OnServerMessage(m); });
    });
  }

  // Server peers kept past the server's stop outlive its sessions' I/O; let them go first.
  void TearDown() override {
    held.clear();
    serverPeers.clear();
    SocketFixture::TearDown();
  }

  void OnServerMessage(const std::shared_ptr<IIncommingMessage>& m) {
    // Permission requests are handled first and are not recorded, so the counts in the requests
    // list concern key requests only.
    if (m->OpCode() == ZullOpCodes::RequestPermissionLevel) {
      if (m->AsString() == "admin-key") {
        m->Respond(int32_t{3}, ResponseStatus::Success);
      } else {
        // The empty reply makes the client fall back to its own error text.
        m->Respond(m->AsString() == "silent" ? "" : "Wrong key", ResponseStatus::Unauthorized);
      }
      return;
    }
    if (m->OpCode() != ZullOpCodes::AesKeyRequest) return;
    // Recorded before the mode is looked at, so unanswered and refused requests count as well.
    requests.push_back(m->AsString());
    if (mode == Mode::Silent) {
      // Holding the message lets a test reply to it long after the client gave up.
      held.push_back(m);
      return;
    }
    if (mode == Mode::Refuse) return m->Respond("No key for you", ResponseStatus::Unauthorized);
    // The 64 bytes have the length of a block for the 512-bit key, so the reply fails on its
    // content and not on its size.
    if (mode == Mode::Garbage) return m->Respond(std::vector<uint8_t>(64, 0x42), ResponseStatus::Success);
    // The number rises only for real answers. After a refusal or a time-out, the first key that
    // arrives is therefore still key-1.
    support::AnswerAesKeyRequest(*m, "key-" + std::to_string(++issued));
  }

  // Asks for the key and pumps until the callback ran; what it got, or "unanswered".
  std::string GetKey(ZullSecurity& security, const std::shared_ptr<Networking::ClientSocketWs>& client,
                     double frame = kFrame) {
    // The outer optional tells whether the callback ran, the inner one whether it brought a key.
    // This keeps "unanswered" apart from "none".
    std::optional<std::optional<std::string>> result;
    security.GetAesKey([&](const std::optional<std::string>& key) { result = key; }, client);
    if (!Pump([&] { return result.has_value(); }, 10, frame)) return "unanswered";
    return result->value_or("none");
  }

  Mode mode = Mode::Answer;
  int issued = 0;
  std::vector<std::string> requests;
  std::vector<std::shared_ptr<IIncommingMessage>> held;
  std::vector<std::shared_ptr<Networking::BasePeer>> serverPeers;
};

TEST_F(ZullSecuritySocket, ConcurrentRequestsShareOneKeyPairAndTheFirstKey) {
  auto client = Connected();
  ZullSecurity security(client, kSalt);
  std::vector<std::string> keys;
  // Both calls are made before anything is pumped, so the second starts while the first is still
  // waiting for its reply.
  for (int i = 0; i < 2; ++i)
    security.GetAesKey([&](const std::optional<std::string>& key) { keys.push_back(key.value_or("none")); },
                       client);
  ASSERT_TRUE(Pump([&] { return keys.size() == 2; }));
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], requests[1]);
  // The server answered the two requests with key-1 and key-2, but the first key stored is kept
  // and handed to both callers.
  EXPECT_EQ(keys, (std::vector<std::string>{"key-1", "key-1"}));

  // Known now: answered inside the call, nothing sent.
  std::optional<std::string> cached;
  security.GetAesKey([&](const std::optional<std::string>& key) { cached = key; }, client);
  EXPECT_EQ(cached, "key-1");
  // Gives an unwanted third request time to reach the server before the count is checked again.
  Pump([] { return false; }, 0.3);
  EXPECT_EQ(requests.size(), 2u);

  // The request carries a 512-bit public key in the RSAParameters document.
  RSAParameters publicKey = RSAParameters::FromXml(requests[0]);
  // 64 bytes of 8 bits make the 512-bit modulus; the exponent bytes 1, 0, 1 are 65537, highest
  // byte first.
  EXPECT_EQ(publicKey.Modulus.size(), 64u);
  EXPECT_EQ(publicKey.Exponent, (std::vector<uint8_t>{1, 0, 1}));
}

TEST_F(ZullSecuritySocket, AReconnectOfAnOpenSocketForgetsTheKeyAndItsKeyPair) {
  auto client = Connected();
  ZullSecurity security(client, kSalt);
  EXPECT_EQ(GetKey(security, client), "key-1");
  bool disconnected = false;
  auto token = client->Disconnected().Add([&] { disconnected = true; });
  client->Reconnect();
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  // Ends the subscription once the reconnect is complete, so only that span is watched for a
  // disconnect event.
  token.Reset();
  EXPECT_FALSE(disconnected);  // no event tells the facade; the new peer does
  // A second key shows that the stored one was dropped and the server was asked again; the
  // differing requests below show a new key pair.
  EXPECT_EQ(GetKey(security, client), "key-2");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0], requests[1]);
}

TEST_F(ZullSecuritySocket, ADroppedConnectionForgetsTheKeyAndItsKeyPair) {
  auto client = Connected();
  ZullSecurity security(client, kSalt);
  EXPECT_EQ(GetKey(security, client), "key-1");
  ASSERT_EQ(serverPeers.size(), 1u);
  serverPeers[0]->Disconnect("test");
  // The server closed the connection, so the client needs frames before it notices.
  ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
  // No request leaves the client here: the list holds only two entries at the end, one for each
  // key received.
  EXPECT_EQ(GetKey(security, client), "none");  // not connected: no key
  // The same socket object connects again, so the facade built on it is reused without being told.
  client->Connect("127.0.0.1", server->LocalPort());
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  EXPECT_EQ(GetKey(security, client), "key-2");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0], requests[1]);
}

TEST_F(ZullSecuritySocket, ATimedOutRequestGivesNothingAndTheNextCallAsksAgainWithTheSameKey) {
  auto client = Connected();
  ZullSecurity security(client, kSalt);
  mode = Mode::Silent;
  // One-second frames: the default 60 s time-out passes within some 61 frames.
  EXPECT_EQ(GetKey(security, client, 1.0), "none");
  mode = Mode::Answer;
  EXPECT_EQ(GetKey(security, client), "key-1");
  ASSERT_EQ(requests.size(), 2u);
  // The connection did not change during the time-out, so the second request carries the same
  // public key.
  EXPECT_EQ(requests[0], requests[1]);
  // The late reply to the first request changes nothing.
  held[0]->Respond(std::vector<uint8_t>(64, 1), ResponseStatus::Success);
  Pump([] { return false; }, 0.3);
  std::optional<std::string> cached;
  security.GetAesKey([&](const std::optional<std::string>& key) { cached = key; }, client);
  EXPECT_EQ(cached, "key-1");
}

TEST_F(ZullSecuritySocket, RefusedOrUndecryptableRepliesStoreNothing) {
  auto client = Connected();
  ZullSecurity security(client, kSalt);
  mode = Mode::Refuse;
  EXPECT_EQ(GetKey(security, client), "none");
  mode = Mode::Garbage;
  EXPECT_EQ(GetKey(security, client), "none");
  // In the game's log, which shows it.
  EXPECT_TRUE(console.Has("Failed to decrypt the AES key"));
  mode = Mode::Answer;
  EXPECT_EQ(GetKey(security, client), "key-1");
  ASSERT_EQ(requests.size(), 3u);
  // Neither a refusal nor an undecryptable reply discards the key pair: the first and third
  // requests are identical.
  EXPECT_EQ(requests[0], requests[2]);
}

TEST_F(ZullSecuritySocket, ASocketThatNeverConnectedGetsNothingAtOnce) {
  auto client = NewClient();
  ZullSecurity security(client, kSalt);
  std::optional<std::optional<std::string>> result;
  security.GetAesKey([&](const std::optional<std::string>& key) { result = key; }, client);
  // Nothing was pumped, so the callback must have run inside the call itself.
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, std::nullopt);
}

TEST_F(ZullSecuritySocket, TheKeyEncryptsPayloadsTheServerSideReads) {
  auto client = Connected();
  ZullSecurity security(client, kSalt);
  std::string key = GetKey(security, client);
  ASSERT_EQ(key, "key-1");
  // Encryption needs no connection; this facade is given a null one and works from the key and the
  // salt.
  ZullSecurity serverSide(nullptr, kSalt);
  std::vector<uint8_t> login{'l', 'o', 'g', 'i', 'n'};
  EXPECT_EQ(serverSide.DecryptAES(security.EncryptAES(login, key), key), login);
}

TEST_F(ZullSecuritySocket, PermissionLevelIsStoredOnlyWhenGranted) {
  auto client = Connected();
  ZullSecurity security(client, kSalt);
  int changed = 0;
  security.PermissionsLevelChanged.AddPermanent([&] { ++changed; });
  struct Case {
    std::string key;
    std::optional<int32_t> level;
    std::optional<std::string> error;
  };
  // A refusal gives the server's text and no level, an empty refusal gives the default text, and a
  // grant gives level 3 and no error.
  for (const Case& c : std::vector<Case>{{"wrong", std::nullopt, "Wrong key"},
                                         {"silent", std::nullopt, "Unknown error"},
                                         {"admin-key", 3, std::nullopt}}) {
    bool done = false;
    // Starting values that no case expects, so each result must be written by the callback.
    std::optional<int32_t> level = -1;
    std::optional<std::string> error = "unset";
    security.RequestPermissionLevel(c.key,
                                    [&](std::optional<int32_t> l, const std::optional<std::string>& e) {
                                      done = true;
                                      level = l;
                                      error = e;
                                    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(level, c.level) << c.key;
    EXPECT_EQ(error, c.error) << c.key;
  }
  EXPECT_EQ(security.CurrentPermissionLevel(), 3);
  // Three requests but one change: the two refusals neither stored a level nor raised the event.
  EXPECT_EQ(changed, 1);
}

}  // namespace
}  // namespace Tessel::MasterServer
