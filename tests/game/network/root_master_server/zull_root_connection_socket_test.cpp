/*
 * Runs RootRequest over a real socket with the real key exchange and cipher, against a small
 * server written in the fixture. Start sends an encrypted quest ID; the client first asks for the
 * key, the server hands it out, and the quest reply comes back encrypted with the same key. The
 * outcome lands in started or failure, which the tests poll through Pump. A test that calls Start
 * twice must clear the earlier result first, or the wait ends at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/network/data_packets/active_quest_db_entry.h"
#include "game/network/root_master_server/id_packet.h"
#include "game/network/root_master_server/root_request.h"
#include "game/network/root_master_server/zull_root_connection.h"
#include "support/aes_key_answer.h"
#include "support/socket_fixture.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/aes_payload_cipher.h"

namespace Vellgard {
namespace {

using Tessel::MasterServer::AesPayloadCipher;
using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::IPeer;
using Tessel::Networking::ResponseStatus;

// Both ends derive from this one salt: the client's security object and the server's cipher. If
// they differed, neither side could read the other's messages.
constexpr const char* kSalt = "Tst0Salt4Units";
constexpr const char* kKey = "root-key";

// A root server that hands out one key and starts the challenge it is asked for.
class ZullRootConnectionSocket : public support::SocketFixture {
 protected:
  void SetUp() override {
    // Subscribed before the client connects, so the new peer already has its message handler when
    // the key request arrives.
    server->Connected().AddPermanent([this](IPeer& peer) {
      peer.MessageReceived().AddPermanent(
          [this](const std::shared_ptr<IIncommingMessage>& m) { OnServerMessage(*m); });
    });
    client = Connected();
    security = std::make_shared<Tessel::MasterServer::ZullSecurity>(client, kSalt);
    request = std::make_shared<RootRequest>(std::make_shared<ZullRootConnection>(client, security));
  }

  // Key requests are counted and answered, quest starts are decrypted and answered, and other
  // messages are dropped without a reply. Quest ID 13 is the agreed trigger for a refusal, which
  // is sent as plain text with status Failed.
  void OnServerMessage(IIncommingMessage& m) {
    if (m.OpCode() == Tessel::Networking::ZullOpCodes::AesKeyRequest) {
      ++keyRequests;
      return support::AnswerAesKeyRequest(m, kKey);
    }
    if (m.OpCode() != static_cast<std::int16_t>(ServerProtocolCodes::ROOT_CLIENT_STARTS_QUEST)) return;
    IDPacket asked;
    const auto plain = cipher.Decrypt(m.AsBytes(), kKey);
    Tessel::Networking::SerializablePacket::FromBytes(plain, asked);
    if (asked.ID == 13) return m.Respond("Unknown challenge", ResponseStatus::Failed);
    ActiveQuestDbEntry quest;
    // The ID is echoed, so a test can tell which request a reply belongs to.
    quest.QuestID = asked.ID;
    quest.Progress = 2;
    m.Respond(cipher.Encrypt(quest.ToBytes(), kKey), ResponseStatus::Success);
  }

  void Start(std::int32_t questId) {
    IDPacket packet;
    packet.ID = questId;
    request->Send<ActiveQuestDbEntry>(
        ServerProtocolCodes::ROOT_CLIENT_STARTS_QUEST, RootRequest::Packet(packet),
        [this](ActiveQuestDbEntry& quest) { started = quest; },
        [this](ResponseStatus status, const std::string& text) {
          failure = {status, text};
        });
  }

  // 14 is the length of kSalt without its terminating zero. A salt of another length needs this
  // number changed too.
  AesPayloadCipher cipher{std::vector<std::uint8_t>(kSalt, kSalt + 14)};
  int keyRequests = 0;
  std::shared_ptr<Tessel::Networking::ClientSocketWs> client;
  std::shared_ptr<Tessel::MasterServer::ZullSecurity> security;
  std::shared_ptr<RootRequest> request;
  std::optional<ActiveQuestDbEntry> started;
  std::optional<std::pair<ResponseStatus, std::string>> failure;
};

TEST_F(ZullRootConnectionSocket, EncryptedRequestAndReplyOverTheRealExchange) {
  Start(4);
  // Waits for either outcome, so a refused request ends the wait early and its text appears in the
  // message below.
  ASSERT_TRUE(Pump([&] { return started.has_value() || failure.has_value(); }));
  ASSERT_TRUE(started) << failure->second;
  EXPECT_EQ(started->QuestID, 4);
  EXPECT_EQ(started->Progress, 2);

  // The key is cached: a second request makes no new exchange.
  started.reset();
  Start(5);
  ASSERT_TRUE(Pump([&] { return started.has_value(); }));
  EXPECT_EQ(started->QuestID, 5);
  // The count covers both calls to Start: one exchange for two requests.
  EXPECT_EQ(keyRequests, 1);
}

TEST_F(ZullRootConnectionSocket, ServerTextAndLostConnectionEndAsFailures) {
  Start(13);
  ASSERT_TRUE(Pump([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, std::make_pair(ResponseStatus::Failed, std::string("Unknown challenge")));

  // Without a connection the key cannot be fetched: the request fails, nothing hangs.
  failure.reset();
  client->Disconnect();
  // The disconnect may take some frames to show, and Start must not run while the client still
  // counts as connected.
  ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
  Start(4);
  ASSERT_TRUE(Pump([&] { return failure.has_value(); }));
  EXPECT_FALSE(started);
}

}  // namespace
}  // namespace Vellgard
