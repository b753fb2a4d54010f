/*
 * Checks how the server-side API set asks the master for a peer's account information. The fixture
 * plays the master: it knows peer 7, refuses other ids with a text, and remembers the last id it
 * was asked about. A helper sends the question through the set's account facade and pumps until
 * the callback has run, so tests can compare the answer with what reached the master.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/socket_fixture.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/zull_server.h"

namespace Tessel::MasterServer {
namespace {

using Networking::IIncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

// A server's account facade asks the master about a peer by its id.
class ZullServerSocket : public support::SocketFixture {
 protected:
  void SetUp() override {
    server->Connected().AddPermanent([this](IPeer& peer) {
      peer.MessageReceived().AddPermanent([this](const std::shared_ptr<IIncommingMessage>& m) {
        if (m->OpCode() != ZullOpCodes::GetPeerAccountInfo) return;
        // Noted before the id is judged, so a refused question leaves a trace too; an empty value
        // means that no question arrived.
        askedPeer = m->AsInt();
        if (askedPeer != 7) return m->Respond("No such peer", ResponseStatus::Failed);
        PeerAccountInfoPacket info;
        info.PeerId = 7;
        info.Username = "Astrid";
        m->Respond(info, ResponseStatus::Success);
      });
    });
  }

  // Holds both callback arguments: a found account comes with no error, a failure with a null
  // account and a text.
  struct Answer {
    std::shared_ptr<PeerAccountInfoPacket> info;
    std::optional<std::string> error;
  };

  // Empty when the callback did not run within the pump's limit, which the tests tell apart from a
  // reported failure.
  std::optional<Answer> Ask(ZullServer& set, int32_t peerId) {
    std::optional<Answer> answer;
    set.Auth->GetPeerAccountInfo(
        peerId, [&](std::shared_ptr<PeerAccountInfoPacket> info, const std::optional<std::string>& error) {
          answer = Answer{std::move(info), error};
        });
    Pump([&] { return answer.has_value(); });
    return answer;
  }

  std::optional<int32_t> askedPeer;
};

TEST_F(ZullServerSocket, PeerAccountInfoComesBackOrFailsWithTheServersText) {
  auto socket = Connected();
  ZullServer set(socket);
  // Building the set must create all five facades, not just the one used below.
  ASSERT_TRUE(set.Rooms && set.DbAccessors && set.Auth && set.Lobbies && set.Profiles);

  const auto found = Ask(set, 7);
  ASSERT_TRUE(found);
  ASSERT_TRUE(found->info);
  EXPECT_EQ(found->info->PeerId, 7);
  EXPECT_EQ(found->info->Username, "Astrid");
  EXPECT_EQ(found->error, std::nullopt);

  const auto missing = Ask(set, 8);
  ASSERT_TRUE(missing);
  // Proves that the question reached the master, so the failure is its reply and not a local
  // refusal.
  EXPECT_EQ(askedPeer, 8);
  EXPECT_EQ(missing->info, nullptr);
  EXPECT_EQ(missing->error, "No such peer");
  socket->Disconnect();
}

TEST_F(ZullServerSocket, NothingIsAskedWithoutAConnection) {
  // A socket that has not been connected: the callback still runs, with an error text from the
  // client's own side.
  ZullServer set(NewClient());
  const auto answer = Ask(set, 7);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->info, nullptr);
  EXPECT_EQ(answer->error, "Not connected to server");
  // The connection is checked before sending, so the master's handler did not see a question.
  EXPECT_EQ(askedPeer, std::nullopt);
}

}  // namespace
}  // namespace Tessel::MasterServer
