#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/config.h"
#include "support/socket_fixture.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/aes_payload_cipher.h"
#include "tessel/zull/modules/authentication/auth_client_services.h"
#include "tessel/zull/modules/authentication/zull_auth_client.h"
#include "tessel/zull/rsa_key_pair.h"
#include "tessel/zull/rsa_parameters.h"
#include "tessel/zull/utf16_le.h"

namespace Tessel::MasterServer {
namespace {

using Networking::IIncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

constexpr const char* kKey = "login-test-key";

struct RecordingOverlay {
  std::optional<std::string> shown;
  std::string label;
};

// The test's player document: a dictionary with the player's name.
Networking::StringDictionary ReadDocument(std::span<const uint8_t> bytes) {
  Networking::StringDictionary document;
  Networking::SerializationExtensions::FromBytes(document, bytes);
  if (document.Find("Name") == nullptr) throw std::runtime_error("no name");
  return document;
}

enum class Payload { Document, Text, NotEncrypted, EncryptedGarbage };
enum class KeyReply { Valid, Random, Short, Long, Empty, Failed, None };

// The login against a server that answers the key exchange and then as each case says.
class AuthClientLogin : public support::SocketFixture {
 protected:
  void SetUp() override {
    auto& services = AuthClientServices::Current();
    saved = services;
    services.IsPlayerData = [](std::span<const uint8_t> bytes) {
      try {
        ReadDocument(bytes);
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    services.ShowLoading = [this](const std::string& text, std::function<void()>,
                                  const std::string& retryText) {
      overlay->shown = text;
      overlay->label = retryText;
    };
    services.ConnectToRootMasterServer = [this] { ++reconnects; };
    overlay = std::make_shared<RecordingOverlay>();
    server->Connected().AddPermanent([this](IPeer& peer) {
      peer.MessageReceived().AddPermanent(
          [this](const std::shared_ptr<IIncommingMessage>& m) { OnServer(*m); });
    });
  }
  void TearDown() override {
    AuthClientServices::Current() = saved;
    SocketFixture::TearDown();
  }

  void OnServer(IIncommingMessage& m) {
    if (m.OpCode() == ZullOpCodes::AesKeyRequest) {
      switch (keyReply) {
        case KeyReply::Valid:
          return m.Respond(RsaKeyPair::Encrypt(RSAParameters::FromXml(m.AsString()), Utf16Le::Encode(kKey)),
                           ResponseStatus::Success);
        case KeyReply::Random:
          return m.Respond(std::vector<uint8_t>(128, 0x3c), ResponseStatus::Success);
        case KeyReply::Short:
          return m.Respond(std::vector<uint8_t>{1, 2, 3}, ResponseStatus::Success);
        case KeyReply::Long:
          return m.Respond(std::vector<uint8_t>(4096, 0x7e), ResponseStatus::Success);
        case KeyReply::Empty:
          return m.Respond(std::vector<uint8_t>{}, ResponseStatus::Success);
        case KeyReply::Failed:
          return m.Respond("No key for you", ResponseStatus::Failed);
        case KeyReply::None:
          return;
      }
    }
    if (m.OpCode() != ZullOpCodes::LogIn) return;
    ++logins;
    switch (payload) {
      case Payload::Document: {
        Networking::StringDictionary player;
        player.Set("Name", "Astrid");
        return m.Respond(cipher.Encrypt(Networking::SerializationExtensions::ToBytes(player), kKey), status);
      }
      case Payload::Text:
        return m.Respond(text, status);
      case Payload::NotEncrypted:
        return m.Respond(std::vector<uint8_t>{1, 2, 3, 4, 5}, status);
      case Payload::EncryptedGarbage:
        return m.Respond(cipher.Encrypt(std::vector<uint8_t>{0xff, 0x00}, kKey), status);
    }
  }

  AesPayloadCipher cipher{std::vector<uint8_t>(platform::Config::Default().AesSalt().begin(),
                                               platform::Config::Default().AesSalt().end())};
  AuthClientServices saved;
  std::shared_ptr<RecordingOverlay> overlay;
  ResponseStatus status = ResponseStatus::Success;
  KeyReply keyReply = KeyReply::Valid;
  Payload payload = Payload::Document;
  std::string text;
  int logins = 0;
  int reconnects = 0;
};

TEST_F(AuthClientLogin, ReplyBranches) {
  struct Case {
    const char* name;
    ResponseStatus status;
    Payload payload;
    std::string text;
    bool success;
    std::optional<std::string> overlay;
    std::string label;
    int reconnects;
  };
  const std::vector<Case> cases{
      {"success", ResponseStatus::Success, Payload::Document, "", true, std::nullopt, "", 0},
      {"old version", ResponseStatus::OldVersion, Payload::Text, "Update please", false,
       "Outdated game version", "Get new version", 0},
      {"failure", ResponseStatus::Failed, Payload::Text, "Server says no", false, "Server says no", "Retry",
       0},
      {"already logged in", ResponseStatus::Failed, Payload::Text, "Already logged in", false, std::nullopt,
       "", 1},
      {"undecryptable", ResponseStatus::Success, Payload::NotEncrypted, "", false,
       "Unable to read the player data", "Retry", 0},
      {"not a document", ResponseStatus::Success, Payload::EncryptedGarbage, "", false,
       "Unable to read the player data", "Retry", 0},
      {"unknown status", static_cast<ResponseStatus>(99), Payload::NotEncrypted, "", false, "Unknown error",
       "Retry", 0},
      {"long text", ResponseStatus::Failed, Payload::Text, std::string(500 * 1024, 'x'), false,
       std::string(300, 'x') + "...", "Retry", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto socket = Connected();
    ZullAuthClient auth(socket);
    status = c.status;
    payload = c.payload;
    text = c.text;
    overlay->shown.reset();
    reconnects = 0;
    std::optional<bool> result;
    std::optional<std::string> message;
    std::optional<std::vector<uint8_t>> player;
    auth.AutoLogIn("", "", "1.0", "h",
                   [&](bool ok, const std::optional<std::string>& m, std::optional<std::vector<uint8_t>> p) {
                     result = ok;
                     message = m;
                     player = std::move(p);
                   });
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    EXPECT_EQ(*result, c.success);
    EXPECT_EQ(auth.IsLoggedIn(), c.success);
    EXPECT_FALSE(auth.IsLoggingIn());
    EXPECT_EQ(player.has_value(), c.success);
    if (c.success) {
      EXPECT_EQ(*ReadDocument(*player).Find("Name"), "Astrid");
    }
    if (!c.text.empty()) {
      EXPECT_EQ(message, c.text);
    }
    EXPECT_EQ(overlay->shown, c.overlay);
    if (c.overlay) {
      EXPECT_EQ(overlay->label, c.label);
    }
    EXPECT_EQ(reconnects, c.reconnects);
    socket->Disconnect();
  }
}

TEST_F(AuthClientLogin, AnUnknownStatusIsLoggedByItsNumberWithoutTheReplysBytes) {
  status = static_cast<ResponseStatus>(99);
  payload = Payload::Text;
  text = "reply-bytes-that-are-no-text";
  auto socket = Connected();
  ZullAuthClient auth(socket);
  bool done = false;
  auth.AutoLogIn("", "", "1.0", "h", [&](bool, const auto&, const auto&) { done = true; });
  ASSERT_TRUE(Pump([&] { return done; }));
  bool statusLogged = false;
  for (const auto& line : console.Texts()) {
    statusLogged |= line.find("unknown reply status 99") != std::string::npos;
    EXPECT_EQ(line.find(text), std::string::npos) << line;
  }
  EXPECT_TRUE(statusLogged);
}

// Every way the key exchange can fail ends the login with its text and the Retry button.
TEST_F(AuthClientLogin, FailedKeyExchangesEndWithTheirTextAndRetry) {
  const std::vector<std::pair<const char*, KeyReply>> cases{
      {"random", KeyReply::Random}, {"short", KeyReply::Short},   {"long", KeyReply::Long},
      {"empty", KeyReply::Empty},   {"failed", KeyReply::Failed}, {"no answer", KeyReply::None},
  };
  for (bool create : {false, true}) {
    for (const auto& [name, reply] : cases) {
      SCOPED_TRACE(std::string(name) + (create ? " (create)" : " (log in)"));
      keyReply = reply;
      overlay->shown.reset();
      console.lines.clear();
      auto socket = Connected();
      ZullAuthClient auth(socket);
      std::optional<std::string> message;
      auto callback = [&](bool ok, const std::optional<std::string>& m, const auto&) {
        EXPECT_FALSE(ok);
        message = m;
      };
      if (create) {
        auth.CreatePlayer(callback);
      } else {
        auth.AutoLogIn("", "", "1.0", "h", callback);
      }
      // One-second frames, so an unanswered request times out.
      ASSERT_TRUE(Pump([&] { return message.has_value(); }, 10, reply == KeyReply::None ? 1.0 : kFrame));
      const std::string text = create ? "Failed to create account due to security issues"
                                      : "Failed to log in due to security issues";
      EXPECT_EQ(message, text);
      EXPECT_EQ(overlay->shown, text);
      EXPECT_EQ(overlay->label, "Retry");
      EXPECT_FALSE(auth.IsLoggingIn());
      EXPECT_TRUE(console.Has(text));
      EXPECT_EQ(logins, 0);
      socket->Disconnect();
    }
  }
}

TEST_F(AuthClientLogin, NothingIsSentWithoutAConnection) {
  auto socket = NewClient();
  ZullAuthClient auth(socket);
  std::optional<std::string> message;
  auth.LogIn({}, [&](bool, const std::optional<std::string>& m, const auto&) { message = m; });
  EXPECT_EQ(message, "Not connected to server");
  EXPECT_FALSE(auth.IsLoggingIn());
  std::optional<std::string> error;
  auth.RequestEmailConfirmationCode([&](bool, const std::optional<std::string>& e) { error = e; });
  EXPECT_EQ(error, "Not connected to server");
  EXPECT_EQ(logins, 0);
}

}  // namespace
}  // namespace Tessel::MasterServer
